// The card formats must grow linearly with the size of the texts; importing a
// card stays within a few times the cost of writing it.
#include <benchmark/benchmark.h>

#include <string>

#include "card/HtmlCard.h"
#include "card/HtmlCardImport.h"
#include "card/ParamFile.h"
#include "tests/support/TestCards.h"

namespace quorvane {
namespace {

// Twenty texts of the given size each, accented letters and multi-line breaks
// included; a size of 0 stands for the texts the editor opens with.
CardTexts Texts(std::size_t bytesPerField) {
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

void BM_HtmlCard(benchmark::State& state) {
  const CardTexts texts = Texts(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string card = HtmlCard(texts, "./imagedupoisson.jpg", 2);
    bytes = card.size();
    benchmark::DoNotOptimize(card.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations() * bytes));
}

// What "Import" does with the file's text: the signature, then the twenty texts.
void BM_ImportHtmlCard(benchmark::State& state) {
  const std::string card = HtmlCard(Texts(state.range(0)), "./imagedupoisson.jpg", 2);
  for (auto _ : state) {
    if (!HasCardSignature(card)) state.SkipWithError("no signature");
    const std::optional<CardTexts> texts = ReadHtmlCardTexts(card);
    if (!texts) state.SkipWithError("no card");
    benchmark::DoNotOptimize(texts->data());
  }
  state.SetBytesProcessed(int64_t(state.iterations() * card.size()));
}

void BM_ParamFileContent(benchmark::State& state) {
  const CardTexts texts = Texts(state.range(0));
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string content = ParamFileContent(texts);
    bytes = content.size();
    benchmark::DoNotOptimize(content.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations() * bytes));
}

void BM_ParseParamFile(benchmark::State& state) {
  const std::string content = ParamFileContent(Texts(state.range(0)));
  for (auto _ : state) {
    const CardTexts texts = ParseParamFile(content);
    benchmark::DoNotOptimize(texts.data());
  }
  state.SetBytesProcessed(int64_t(state.iterations() * content.size()));
}

// 0 is the ordinary card; then 1 KB, 1 MB and 10 MB per field.
void Sizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(0)->Arg(1 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_HtmlCard)->Apply(Sizes);
BENCHMARK(BM_ImportHtmlCard)->Apply(Sizes);
BENCHMARK(BM_ParamFileContent)->Apply(Sizes);
BENCHMARK(BM_ParseParamFile)->Apply(Sizes);

}  // namespace
}  // namespace quorvane
