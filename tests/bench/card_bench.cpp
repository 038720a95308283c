// The card formats must grow linearly with the size of the texts; importing a
// card stays within a few times the cost of writing it.
#include <benchmark/benchmark.h>

#include <string>

#include "card/HtmlCard.h"
#include "card/HtmlCardImport.h"
#include "card/ParamFile.h"
#include "tests/bench/BenchTexts.h"

namespace quorvane {
namespace {

using bench::Processed;
using bench::Texts;

void BM_HtmlCard(benchmark::State& state) {
  const CardTexts texts = Texts(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string card = HtmlCard(texts, "./imagedupoisson.jpg", 2);
    bytes = card.size();
    benchmark::DoNotOptimize(card.data());
  }
  Processed(state, bytes);
}

// What "Import" does with the file's text: the signature, then the twenty texts.
void BM_ImportHtmlCard(benchmark::State& state) {
  const std::string card = HtmlCard(Texts(state.range(0)), "./imagedupoisson.jpg", 2);
  for (auto _ : state) {
    if (!HasCardSignature(card)) state.SkipWithError("no signature");
    const std::optional<CardTextViews> texts = ReadHtmlCardTexts(card);
    if (!texts) state.SkipWithError("no card");
    benchmark::DoNotOptimize(texts->data());
  }
  Processed(state, card.size());
}

void BM_ParamFileContent(benchmark::State& state) {
  const CardTexts texts = Texts(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string content = ParamFileContent(texts);
    bytes = content.size();
    benchmark::DoNotOptimize(content.data());
  }
  Processed(state, bytes);
}

void BM_ParseParamFile(benchmark::State& state) {
  const std::string content = ParamFileContent(Texts(state.range(0)));
  for (auto _ : state) {
    const CardTextViews texts = ParseParamFile(content);
    benchmark::DoNotOptimize(texts.data());
  }
  Processed(state, content.size());
}

using bench::Sizes;

BENCHMARK(BM_HtmlCard)->Apply(Sizes);
BENCHMARK(BM_ImportHtmlCard)->Apply(Sizes);
BENCHMARK(BM_ParamFileContent)->Apply(Sizes);
BENCHMARK(BM_ParseParamFile)->Apply(Sizes);

}  // namespace
}  // namespace quorvane
