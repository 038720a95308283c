/*
 * Checks how text files are read through kv::FolderItem and kv::TextInputStream, and which names
 * kv::GetFolderItem accepts. Each test gets a temporary folder, made before it and removed after
 * it. The read tests write a file there, open it as a stream and compare the text that comes back.
 * Two of them also compare the process's count of bytes read before and after the call, so they
 * check how much was read and not just what was returned.
 */
#include "kv/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kv/testing/Seam.h"
#include "tests/support/FilesRead.h"

namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("quorvane-files-" + std::to_string(getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  kv::Ref<kv::TextInputStream> Open(const std::string& name, const std::string& content) {
    // The unnamed stream is destroyed at the end of this statement, so the content is flushed and
    // the file closed before it is opened for reading.
    std::ofstream(folder / name, std::ios::binary) << content;
    kv::FileError error;
    kv::Ref<kv::TextInputStream> stream = kv::New<kv::FolderItem>(folder / name)->OpenAsTextFile(&error);
    EXPECT_FALSE(stream.IsNil()) << error.number;
    return stream;
  }

  fs::path folder;
};

constexpr std::size_t kLimit = 1 << 20;

TEST_F(Files, ReadLinesGivesTheLinesAskedForAndThenTheRest) {
  // Counted by line feeds this holds four lines: the first call takes two, the second asks for
  // five and gets the empty line and "trois".
  kv::Ref<kv::TextInputStream> stream = Open("lignes", "un\ndeux\rencore\n\ntrois");
  EXPECT_EQ(stream->ReadLines(2, kLimit)->View(), "un\ndeux\rencore\n") << "only the line feed ends a line";
  EXPECT_EQ(stream->ReadLines(5, kLimit)->View(), "\ntrois") << "the end of the file ends the last line";
  EXPECT_EQ(stream->ReadLines(1, kLimit)->View(), "");
  EXPECT_EQ(stream->ReadAll(kLimit)->View(), "");
}

// Twenty lines followed by a gigabyte: reading them must not touch the rest.
TEST_F(Files, ReadLinesReadsNoFurtherThanItsLastLine) {
  std::string lines;
  for (int line = 1; line <= 20; ++line) lines += "ligne " + std::to_string(line) + "\n";
  kv::Ref<kv::TextInputStream> stream = Open("enorme.sav", lines);
  // The file grows after the stream was opened. The added part is a hole that reads as zero bytes
  // and holds no line feed.
  fs::resize_file(folder / "enorme.sav", std::uintmax_t{1} << 30);
  const long long before = quorvane::testing::BytesReadSoFar();
  ASSERT_GE(before, 0);
  EXPECT_EQ(stream->ReadLines(20, kLimit)->View(), lines);
  EXPECT_LT(quorvane::testing::BytesReadSoFar() - before, 1 << 20);
}

TEST_F(Files, TextThatIsNotUtf8IsReadAsWindows1252) {
  // The byte E9 followed by "t" is not valid UTF-8. In Windows-1252 it is é, which the view gives
  // as the two bytes C3 A9.
  EXPECT_EQ(Open("latin1", "\xE9t\xE9\n")->ReadLines(1, kLimit)->View(), "\xC3\xA9t\xC3\xA9\n");
  EXPECT_EQ(Open("utf8", "\xC3\xA9t\xC3\xA9")->ReadAll(kLimit)->View(), "\xC3\xA9t\xC3\xA9");
}

// No read goes past its limit, whatever the file says of its size or holds:
// a file at the limit is read, one byte more is refused, a sparse file that
// says 8 GB is refused unread, and /proc's endless files no further than the
// limit.
TEST_F(Files, NoReadGoesPastItsLimit) {
  const std::size_t limit = 64 * 1024;
  struct Case {
    const char* label;
    std::function<void(const fs::path&)> make;
    bool lines;  // ReadLines(20) rather than ReadAll
    bool tooLarge;
    std::size_t mostBytesRead;
  };
  const auto bytes = [](std::string content) {
    // The content is copied into the returned function, which runs long after this call has ended.
    return [content](const fs::path& file) { std::ofstream(file, std::ios::binary) << content; };
  };
  const std::string twentyLines = [] {
    std::string text;
    for (int line = 0; line < 20; ++line) text += std::string(100, 'l') + "\n";
    return text;
  }();
  const auto sparse = [](const fs::path& file) {
    std::ofstream(file) << "<html>\n";
    fs::resize_file(file, std::uintmax_t{8} << 30);
  };
  const auto link = [](const char* target) {
    return [target](const fs::path& file) { fs::create_symlink(target, file); };
  };
  const std::vector<Case> cases = {
      {"at the limit", bytes(std::string(limit, 'a')), false, false, limit},
      {"one byte more", bytes(std::string(limit + 1, 'a')), false, true, 0},
      {"a sparse 8 GB file", sparse, false, true, 0},
      {"an endless file of /proc", link("/proc/self/pagemap"), false, true, limit + 4096},
      {"twenty lines then 8 GB",
       [&](const fs::path& file) {
         bytes(twentyLines)(file);
         fs::resize_file(file, std::uintmax_t{8} << 30);
       },
       true, false, 256 * 1024},
      {"one endless line", bytes(std::string(3 * limit, 'a')), true, true, limit + 4096},
      {"the lines of /proc", link("/proc/self/pagemap"), true, true, limit + 4096},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path file = folder / "lu";
    // Removes the link itself, not its target. Left in place, a link of the case before would make
    // the next one write through it into /proc.
    fs::remove(file);
    c.make(file);
    kv::FileError error;
    kv::Ref<kv::TextInputStream> stream = kv::New<kv::FolderItem>(file)->OpenAsTextFile(&error);
    ASSERT_FALSE(stream.IsNil()) << error.number;
    const long long before = quorvane::testing::BytesReadSoFar();
    const std::optional<kv::FileText> text =
        c.lines ? stream->ReadLines(20, limit, &error) : stream->ReadAll(limit, &error);
    // Reading /proc/self/io to count takes a few bytes too.
    EXPECT_LE(quorvane::testing::BytesReadSoFar() - before, static_cast<long long>(c.mostBytesRead) + 512);
    EXPECT_EQ(text.has_value(), !c.tooLarge);
    if (c.tooLarge) {
      EXPECT_EQ(error.kind, kv::FileError::Kind::TooLarge);
    } else if (c.lines) {
      EXPECT_EQ(text->View(), twentyLines);
    }
  }
}

// An item of the program's folder is one inside it: an absolute name, or one
// that climbs out of it, gives none.
TEST_F(Files, GetFolderItemGivesOnlyItemsOfTheProgramsFolder) {
  kv::testing::SetProgramFolder(folder.string());
  // What counts is where the name ends up: "a/../b" goes down and back up and stays inside, while
  // "a/../../x" climbs one step more than it went down. "...html" is an ordinary name.
  const std::vector<std::pair<std::string, bool>> names = {
      {"", true},           {"Betta.html", true}, {"sous/fiche.html", true},
      {"a/../b", true},     {"...html", true},    {"/etc/passwd", false},
      {"//x", false},       {"..", false},        {"../x", false},
      {"a/../../x", false}, {"./../x", false},
  };
  for (const auto& [name, inside] : names) {
    SCOPED_TRACE(name);
    kv::Ref<kv::FolderItem> item = kv::GetFolderItem(name);
    EXPECT_EQ(item.IsNil(), !inside);
    if (inside) {
      // weakly_canonical accepts a path whose last parts do not exist, as here, and resolves links
      // in the part that does, so both sides are compared in the same form.
      EXPECT_TRUE(
          fs::weakly_canonical(item->Path()).string().starts_with(fs::weakly_canonical(folder).string()));
    }
  }
  kv::testing::SetProgramFolder("");
}

}  // namespace
