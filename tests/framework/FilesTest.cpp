/*
 * Reads files through kv::TextInputStream and checks where ReadLines cuts, how little of a file it
 * touches and how bytes become text. Each test has Open write its exact bytes to a folder and open
 * them as a stream; TearDown removes that folder with all it holds.
 */
#include "kv/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/FilesRead.h"

namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from removing each other's
    // folder.
    folder = fs::temp_directory_path() / ("quorvane-files-" + std::to_string(getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  kv::Ref<kv::TextInputStream> Open(const std::string& name, const std::string& content) {
    // The unnamed stream ends with this statement, which flushes and closes the file before it is
    // opened for reading.
    std::ofstream(folder / name, std::ios::binary) << content;
    kv::FileError error;
    kv::Ref<kv::TextInputStream> stream = kv::New<kv::FolderItem>(folder / name)->OpenAsTextFile(&error);
    EXPECT_FALSE(stream.IsNil()) << error.text;
    return stream;
  }

  fs::path folder;
};

TEST_F(Files, ReadLinesGivesTheLinesAskedForAndThenTheRest) {
  kv::Ref<kv::TextInputStream> stream = Open("lignes", "un\ndeux\rencore\n\ntrois");
  EXPECT_EQ(stream->ReadLines(2), "un\ndeux\rencore\n") << "only the line feed ends a line";
  EXPECT_EQ(stream->ReadLines(5), "\ntrois") << "the end of the file ends the last line";
  EXPECT_EQ(stream->ReadLines(1), "");
  EXPECT_EQ(stream->ReadAll(), "");
}

// Twenty lines followed by a gigabyte: reading them must not touch the rest.
TEST_F(Files, ReadLinesReadsNoFurtherThanItsLastLine) {
  std::string lines;
  for (int line = 1; line <= 20; ++line) lines += "ligne " + std::to_string(line) + "\n";
  kv::Ref<kv::TextInputStream> stream = Open("enorme.sav", lines);
  // Grown only once the stream is open, to 2^30 bytes; reading it whole would far exceed the
  // 1,048,576 bytes allowed below.
  fs::resize_file(folder / "enorme.sav", std::uintmax_t{1} << 30);
  const long long before = quorvane::testing::BytesReadSoFar();
  ASSERT_GE(before, 0);
  EXPECT_EQ(stream->ReadLines(20), lines);
  EXPECT_LT(quorvane::testing::BytesReadSoFar() - before, 1 << 20);
}

TEST_F(Files, TextThatIsNotUtf8IsReadAsWindows1252) {
  // The byte E9 followed by "t" is not valid UTF-8, so it is taken as the Windows-1252 é and comes
  // back as C3 A9.
  EXPECT_EQ(Open("latin1", "\xE9t\xE9\n")->ReadLines(1), "\xC3\xA9t\xC3\xA9\n");
  EXPECT_EQ(Open("utf8", "\xC3\xA9t\xC3\xA9")->ReadAll(), "\xC3\xA9t\xC3\xA9");
}

}  // namespace
