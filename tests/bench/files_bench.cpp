// The card files on disk, as the commands handle them, beside the machine's
// own floor for the same bytes on the same file system: writing a card and
// saving the parameters file (replaced whole through a temporary file) against
// write + fdatasync + rename, reading the parameters file back and importing a
// card against plain 64 KiB reads into a new buffer. Each must stay within
// 1.3x of its floor at 10 MB per field, and grow linearly from 1 KB.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "card/HtmlCard.h"
#include "card/HtmlCardImport.h"
#include "card/ParamFile.h"
#include "kv/Files.h"
#include "tests/bench/BenchTexts.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

constexpr double kGoal = 1.3;
// Beyond what the program allows itself: the file layer is measured here.
constexpr std::size_t kNoLimit = std::size_t{1} << 40;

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

void Check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "FAIL: %s\n", what);
  std::exit(1);
}

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The machine's floor for a replacement: the bytes written to a new file,
// synced, and renamed over the target.
void WriteFloor(const fs::path& target, const std::string& bytes) {
  const fs::path temporary = target.string() + ".floor";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  Check(fd >= 0, "open for the floor");
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    Check(wrote > 0, "write for the floor");
    done += static_cast<std::size_t>(wrote);
  }
  Check(::fdatasync(fd) == 0 && ::close(fd) == 0, "sync for the floor");
  Check(::rename(temporary.c_str(), target.c_str()) == 0, "rename for the floor");
}

// The machine's floor for a read: 64 KiB at a time into a new buffer.
std::size_t ReadFloor(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  Check(fd >= 0, "open for the floor");
  const std::size_t size = fs::file_size(file);
  std::unique_ptr<char[]> buffer(new char[size + 1]);
  std::size_t done = 0;
  for (ssize_t got;
       (got = ::read(fd, buffer.get() + done, std::min<std::size_t>(64 * 1024, size + 1 - done))) > 0;)
    done += static_cast<std::size_t>(got);
  ::close(fd);
  return done;
}

struct Work {
  const char* name;
  std::function<std::size_t(const CardTexts&)> prepare;  // writes what a read reads; the file's size
  std::function<void(const CardTexts&)> program;
  std::function<void()> floor;
};

const fs::path kCard = Folder() / "fiche.html";
const fs::path kParamFile = Folder() / "quorvane.sav";

std::vector<Work> Works() {
  static std::string floorBytes;
  return {
      {"card write",
       [](const CardTexts& texts) {
         floorBytes = HtmlCard(texts, "./imagedupoisson.jpg", 2);
         return floorBytes.size();
       },
       [](const CardTexts& texts) {
         const kv::FolderItem file(kCard);
         Check(!file.SaveText(HtmlCardPieces(texts, "./imagedupoisson.jpg", 2), kv::Links::Refuse), "card");
       },
       [] { WriteFloor(kCard, floorBytes); }},
      {".sav write",
       [](const CardTexts& texts) {
         floorBytes = ParamFileContent(texts);
         return floorBytes.size();
       },
       [](const CardTexts& texts) {
         Check(!kv::FolderItem(kParamFile).SaveText(ParamFilePieces(texts)), ".sav");
       },
       [] { WriteFloor(kParamFile, floorBytes); }},
      {"import",
       [](const CardTexts& texts) {
         WriteFloor(kCard, HtmlCard(texts, "./imagedupoisson.jpg", 2));
         return static_cast<std::size_t>(fs::file_size(kCard));
       },
       [](const CardTexts&) {
         kv::Ref<kv::TextInputStream> input = kv::FolderItem(kCard).OpenAsTextFile();
         const std::optional<kv::FileText> text = input->ReadAll(kNoLimit);
         Check(text && HasCardSignature(text->View()) && ReadHtmlCardTexts(text->View()), "import");
       },
       [] { ReadFloor(kCard); }},
      {".sav read",
       [](const CardTexts& texts) {
         WriteFloor(kParamFile, ParamFileContent(texts));
         return static_cast<std::size_t>(fs::file_size(kParamFile));
       },
       [](const CardTexts&) {
         kv::Ref<kv::TextInputStream> input = kv::FolderItem(kParamFile).OpenAsTextFile();
         const std::optional<kv::FileText> lines = input->ReadLines(kCardTextCount, kNoLimit);
         Check(lines.has_value(), ".sav read");
         volatile std::size_t size = ParseParamFile(lines->View())[19].size();
         (void)size;
       },
       [] { ReadFloor(kParamFile); }},
  };
}

}  // namespace
}  // namespace quorvane

int main(int argc, char** argv) {
  using namespace quorvane;
  const int runs = argc > 1 ? std::atoi(argv[1]) : 5;
  const std::vector<std::size_t> sizes = {1 << 10, 1 << 20, 10 << 20};
  std::printf("%-11s %12s %12s %12s %8s %s\n", "work", "per field", "program", "floor", "ratio", "");
  for (const Work& work : Works()) {
    std::vector<double> perByte, floorPerByte;
    for (std::size_t size : sizes) {
      const CardTexts texts = bench::Texts(size);
      const std::size_t bytes = work.prepare(texts);
      // The best of a few runs, taken in turns so that both meet the same
      // state of the machine.
      double program = 1e30, floor = 1e30;
      for (int run = 0; run < runs; ++run) {
        program = std::min(program, Seconds([&] { work.program(texts); }));
        floor = std::min(floor, Seconds(work.floor));
      }
      perByte.push_back(program / static_cast<double>(bytes));
      floorPerByte.push_back(floor / static_cast<double>(bytes));
      const double ratio = program / floor;
      std::printf("%-11s %9zu KB %9.2f ms %9.2f ms %7.2fx %s\n", work.name, size >> 10, program * 1e3,
                  floor * 1e3, ratio,
                  size == sizes.back() ? (ratio <= kGoal ? "(within 1.30x)" : "(OVER 1.30x)") : "");
    }
    // Linear growth keeps the time per byte, or grows it no more than the
    // machine's own floor does (past the allocator's reuse, fresh memory
    // costs a page fault per page).
    const double growth = perByte[2] / perByte[1], floorGrowth = floorPerByte[2] / floorPerByte[1];
    std::printf("%-11s time per byte at 10 MB over 1 MB: %.2f, floor %.2f (%s)\n", work.name, growth,
                floorGrowth, growth <= std::max(1.0, floorGrowth) * 1.1 ? "linear" : "GROWS FASTER");
  }
  std::filesystem::remove_all(Folder());
  return 0;
}
