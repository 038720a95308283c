// The card files on disk, as the commands handle them: writing a card and
// saving the parameters file (replaced whole through a temporary file),
// reading the parameters file back and importing a card. Each must grow
// linearly with the size of the texts.
#include <unistd.h>

#include <filesystem>

#include "card/HtmlCard.h"
#include "card/HtmlCardImport.h"
#include "card/ParamFile.h"
#include "kv/Files.h"
#include "tests/bench/BenchTexts.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;
using bench::Processed;
using bench::Texts;

// The process number in the name keeps two runs at the same time apart. The static is set on the
// first call, so the folder exists before any benchmark opens a file in it, and later calls return
// the same path.
fs::path Folder() {
  static const fs::path folder = [] {
    fs::path made = fs::temp_directory_path() / ("quorvane-files-bench-" + std::to_string(getpid()));
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

// SkipWithError marks the run as failed but does not leave the caller, whose loop body carries on
// after a failed save.
void Save(benchmark::State& state, const kv::FolderItem& file, const std::string& content) {
  if (auto failure = file.SaveText(content)) state.SkipWithError(failure->text.c_str());
}

void BM_WriteCard(benchmark::State& state) {
  const CardTexts texts = Texts(state.range(0));
  const kv::FolderItem file(Folder() / "fiche.html");
  std::size_t bytes = 0;
  for (auto _ : state) {
    // Composed inside the loop, so the time covers building the card as well as writing it.
    const std::string card = HtmlCard(texts, "./imagedupoisson.jpg", 2);
    Save(state, file, card);
    bytes = card.size();
  }
  // The growth is fitted against the bytes written, not the benchmark's argument: at 1 KB per
  // field, the twenty texts alone come to about 20 KB.
  Processed(state, bytes);
}

void BM_SaveParamFile(benchmark::State& state) {
  const CardTexts texts = Texts(state.range(0));
  const kv::FolderItem file(Folder() / "quorvane.sav");
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string content = ParamFileContent(texts);
    Save(state, file, content);
    bytes = content.size();
  }
  Processed(state, bytes);
}

void BM_ReadParamFile(benchmark::State& state) {
  const std::string content = ParamFileContent(Texts(state.range(0)));
  const kv::FolderItem file(Folder() / "lu.sav");
  // Saved once before the loop, so that only opening, reading and parsing are timed.
  Save(state, file, content);
  for (auto _ : state) {
    kv::FileError error;
    kv::Ref<kv::TextInputStream> input = file.OpenAsTextFile(&error);
    // A file that did not open gives no lines, and the message is then the one that OpenAsTextFile
    // left in error.
    const std::optional<std::string> lines = input ? input->ReadLines(kCardTextCount, &error) : std::nullopt;
    if (!lines) state.SkipWithError(error.text.c_str());
    // After a failure this parses an empty text, since reading an empty optional would be
    // undefined.
    const CardTexts texts = ParseParamFile(lines.value_or(""));
    benchmark::DoNotOptimize(texts.data());
  }
  Processed(state, content.size());
}

void BM_ImportCard(benchmark::State& state) {
  const std::string card = HtmlCard(Texts(state.range(0)), "./imagedupoisson.jpg", 2);
  const kv::FolderItem file(Folder() / "importee.html");
  Save(state, file, card);
  for (auto _ : state) {
    kv::FileError error;
    kv::Ref<kv::TextInputStream> input = file.OpenAsTextFile(&error);
    const std::optional<std::string> text = input ? input->ReadAll(&error) : std::nullopt;
    // The test for a missing text must stay first: it keeps the signature check from reading an
    // empty optional.
    if (!text || !HasCardSignature(*text)) state.SkipWithError("not read as a card");
    const std::optional<CardTexts> texts = ReadHtmlCardTexts(text.value_or(""));
    benchmark::DoNotOptimize(texts);
  }
  Processed(state, card.size());
}

BENCHMARK(BM_WriteCard)->Apply(bench::Sizes);
BENCHMARK(BM_SaveParamFile)->Apply(bench::Sizes);
BENCHMARK(BM_ReadParamFile)->Apply(bench::Sizes);
BENCHMARK(BM_ImportCard)->Apply(bench::Sizes);

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  // Runs after the last benchmark, since they all share this folder. If a filter left them all
  // out, this call creates the folder just before removing it.
  std::filesystem::remove_all(quorvane::Folder());
  return 0;
}
