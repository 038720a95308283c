/*
 * Checks that kv::html::Folder opens the regular files inside one folder by relative name and
 * refuses other names with a descriptor that is not open. The fixture builds a small tree of
 * files, links and a FIFO, and Read turns the outcome of one opening into a string to compare.
 * Each test runs once for each of the two Resolution values, so both ways of resolving a name must
 * give the same answers.
 */
#include "FolderFiles.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using kv::html::Folder;
using kv::html::RegularFile;
using kv::html::Resolution;

// A card's folder beside a folder with a secret, linked to in every way.
class FolderFiles : public ::testing::TestWithParam<Resolution> {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("quorvane-folder-files-" + std::to_string(getpid()));
    // A tree left by an earlier process with the same id has to go first: mkfifo and
    // create_symlink fail on a name that exists.
    fs::remove_all(root);
    card = root / "fiche";
    fs::create_directories(card / "images");
    fs::create_directories(root / "dehors");
    Write(card / "fiche.html", "<p>fiche</p>");
    Write(card / "images" / "poisson.jpg", "jpeg");
    Write(root / "dehors" / "secret.txt", "SECRET");
    ASSERT_EQ(::mkfifo((card / "tuyau").c_str(), 0600), 0);
    // A relative target is resolved from the folder that holds the link, so "../dehors" below
    // leads from fiche to its neighbour.
    fs::create_symlink("fiche.html", card / "lien-dedans.html");
    fs::create_symlink("images", card / "lien-images");
    fs::create_symlink("../dehors/secret.txt", card / "lien-dehors.txt");
    fs::create_symlink(root / "dehors" / "secret.txt", card / "lien-absolu.txt");
    fs::create_symlink("../dehors", card / "lien-dossier-dehors");
    // /proc/self/root is a link to the process's root directory, so this one ends at /etc/passwd.
    fs::create_symlink("/proc/self/root/etc/passwd", card / "lien-proc");
  }
  void TearDown() override { fs::remove_all(root); }

  static void Write(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
  }
  // What the folder gives for relative: its content, or "refused".
  std::string Read(const std::string& relative) const {
    const RegularFile file = Folder(card.string()).OpenRegularFile(relative, GetParam());
    if (!file.descriptor.IsOpen()) return "refused";
    std::string content(static_cast<size_t>(file.size), '\0');
    // The buffer has the size that the folder reported, so a wrong size shows up here or in the
    // compared content.
    EXPECT_EQ(::pread(file.descriptor.Get(), content.data(), content.size(), 0), file.size);
    return content;
  }

  fs::path root;
  fs::path card;
};

TEST_P(FolderFiles, GivesTheRegularFilesInsideTheFolder) {
  struct Case {
    const char* relative;
    const char* content;
  };
  for (const Case& c : {Case{"fiche.html", "<p>fiche</p>"}, Case{"images/poisson.jpg", "jpeg"},
                        Case{"images/../fiche.html", "<p>fiche</p>"}, Case{"./fiche.html", "<p>fiche</p>"},
                        Case{"lien-dedans.html", "<p>fiche</p>"}, Case{"lien-images/poisson.jpg", "jpeg"}}) {
    EXPECT_EQ(Read(c.relative), c.content) << c.relative;
  }
}

TEST_P(FolderFiles, RefusesEverythingElse) {
  const std::string outside = (root / "dehors" / "secret.txt").string();
  // Surplus ".." steps stop at the root, so the long climb followed by outside reaches the secret
  // from a shallow folder. A backslash is an ordinary character in a Linux file name, not a
  // separator.
  for (const std::string& relative :
       {std::string("absente.html"), std::string(""), std::string("."), std::string("images"),
        std::string("images/"), std::string("../dehors/secret.txt"),
        std::string("images/../../dehors/secret.txt"), outside, "../../../../../../.." + outside,
        std::string("lien-dehors.txt"), std::string("lien-absolu.txt"),
        std::string("lien-dossier-dehors/secret.txt"), std::string("lien-proc"), std::string("/etc/passwd"),
        std::string("..\\dehors\\secret.txt"), std::string("tuyau")}) {
    EXPECT_EQ(Read(relative), "refused") << relative;
  }
}

// A FIFO is refused without being opened for reading: a writer that does not
// wait finds no reader, and nothing waits for a writer.
TEST_P(FolderFiles, LeavesAFifoUnopened) {
  ASSERT_EQ(Read("tuyau"), "refused");
  // Cleared so that the value compared below comes from this open.
  errno = 0;
  const int writer = ::open((card / "tuyau").c_str(), O_WRONLY | O_NONBLOCK);
  EXPECT_EQ(writer, -1);
  EXPECT_EQ(errno, ENXIO);
  if (writer >= 0) ::close(writer);
}

TEST_P(FolderFiles, RefusesAFileLargerThanTheBound) {
  // Resizing an empty file leaves a hole, so neither file takes up its size on disk. The bound
  // itself is accepted, one byte more is refused with EFBIG.
  Write(card / "juste.bin", "");
  fs::resize_file(card / "juste.bin", kv::html::kMaxFileBytes);
  Write(card / "enorme.bin", "");
  fs::resize_file(card / "enorme.bin", kv::html::kMaxFileBytes + 1);
  const Folder folder(card.string());
  EXPECT_EQ(folder.OpenRegularFile("juste.bin", GetParam()).size, kv::html::kMaxFileBytes);
  const RegularFile enormous = folder.OpenRegularFile("enorme.bin", GetParam());
  EXPECT_FALSE(enormous.descriptor.IsOpen());
  EXPECT_EQ(errno, EFBIG);
}

TEST_P(FolderFiles, AFolderThatCannotBeOpenedServesNothing) {
  EXPECT_FALSE(
      Folder((root / "absent").string()).OpenRegularFile("fiche.html", GetParam()).descriptor.IsOpen());
  // Here the folder's path is a regular file, and "." must not be taken for that file.
  EXPECT_FALSE(Folder((card / "fiche.html").string()).OpenRegularFile(".", GetParam()).descriptor.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Resolutions, FolderFiles,
                         ::testing::Values(Resolution::kernel, Resolution::realPath),
                         [](const ::testing::TestParamInfo<Resolution>& info) {
                           // GoogleTest appends this to each test's name and accepts only letters,
                           // digits and underscores, with no name given twice.
                           return info.param == Resolution::kernel ? "ByTheKernel" : "ByTheRealPath";
                         });

}  // namespace
