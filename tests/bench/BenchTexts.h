#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "card/CardTexts.h"
#include "tests/support/TestCards.h"

namespace quorvane::bench {

// Twenty texts of the given size each, accented letters and multi-line breaks
// included; a size of 0 stands for the texts the editor opens with.
inline CardTexts Texts(std::size_t bytesPerField) {
  if (bytesPerField == 0) return test::DefaultTexts();
  const std::string pattern = "Poisson de fond, végétation\r";
  std::string text;
  text.reserve(bytesPerField + pattern.size());
  while (text.size() < bytesPerField) text += pattern;
  text.resize(bytesPerField);
  CardTexts texts;
  texts.fill(text);
  return texts;
}

// 0 is the ordinary card; then 1 KB, 1 MB and 10 MB per field, with the growth
// fitted against the size: linear growth reports O(N).
inline void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(0)->Arg(1 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
  benchmark->Complexity(benchmark::oN);
}

// Counts the bytes of a run and the size that its growth is fitted against.
inline void Processed(benchmark::State& state, std::size_t bytes) {
  state.SetBytesProcessed(int64_t(state.iterations() * bytes));
  state.SetComplexityN(int64_t(bytes));
}

}  // namespace quorvane::bench
