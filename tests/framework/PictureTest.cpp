/*
 * Checks which files kv::FolderItem opens as a picture and where the Resources folder is looked
 * for. The fixture gives each test an empty folder, apart from one subfolder with a picture's
 * name, and restores the executable's path afterwards, since that setting is not part of the
 * fixture and would reach later tests.
 */
#include "kv/Picture.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "kv/Files.h"
#include "kv/testing/Native.h"
#include "kv/testing/Seam.h"
#include "tests/support/ApplicationFolder.h"

namespace {

namespace fs = std::filesystem;

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("quorvane-pictures-" + std::to_string(QCoreApplication::applicationPid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "a folder.jpg");
  }
  void TearDown() override {
    fs::remove_all(folder);
    kv::testing::SetExecutableFile(quorvane::testing::BuiltExecutable().string());
  }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  fs::path folder;
};

TEST_F(PictureTest, AFileIsReadByItsContentAndWhatHoldsNoPictureGivesNil) {
  fs::copy_file(quorvane::testing::ShippedPicture("fond1.jpg"), folder / "fond.jpg");
  // Writes PNG data under a .jpg name: the format given here overrides the suffix. Getting a 3 by
  // 2 picture back shows that the content decides, not the name.
  ASSERT_TRUE(
      QImage(3, 2, QImage::Format_RGB32).save(QString::fromStdString((folder / "png.jpg").string()), "PNG"));
  Write("garbage.jpg", "not a picture at all");
  Write("empty.jpg", "");
  std::ifstream whole(folder / "fond.jpg", std::ios::binary);
  // The first 20 bytes of a real JPEG: the file starts as a picture does but ends before any image
  // data.
  Write("cut.jpg", std::string(std::istreambuf_iterator<char>(whole), {}).substr(0, 20));

  struct Case {
    const char* name;
    QSize size;  // empty for no picture
  };
  for (const Case& c :
       {Case{"fond.jpg", {877, 626}}, Case{"png.jpg", {3, 2}}, Case{"garbage.jpg", {}}, Case{"empty.jpg", {}},
        Case{"cut.jpg", {}}, Case{"missing.jpg", {}}, Case{"a folder.jpg", {}}}) {
    SCOPED_TRACE(c.name);
    kv::Ref<kv::Picture> picture = kv::New<kv::FolderItem>(folder / c.name)->OpenAsPicture();
    // A default QSize has a width and height of -1 and so counts as empty, which marks the cases
    // that must give nil. They include a file that was never written and the folder made in SetUp.
    if (c.size.isEmpty()) {
      EXPECT_TRUE(picture.IsNil());
    } else {
      ASSERT_FALSE(picture.IsNil());
      EXPECT_EQ(kv::testing::ImageOf(*picture).size(), c.size);
    }
  }
}

TEST_F(PictureTest, TheResourcesFolderLiesBesideTheExecutablesFolder) {
  // The test creates nothing at this path, so the answer is worked out from the path alone: the
  // file's folder is bin, its parent Quorvane, and Resources is added to that.
  kv::testing::SetExecutableFile("/opt/some where/Quorvane/bin/quorvane");
  EXPECT_EQ(kv::GetApplicationBundleResources_()->Path(), fs::path("/opt/some where/Quorvane/Resources"));
  // The executable's folder has no parent to hold a Resources folder.
  kv::testing::SetExecutableFile("/quorvane");
  EXPECT_THROW(kv::GetApplicationBundleResources_(), kv::NilObjectException);
  kv::testing::SetExecutableFile("");
  // Here the expected path starts from the folder that Qt reports for the running program.
  EXPECT_EQ(kv::GetApplicationBundleResources_()->Path(),
            fs::path(QCoreApplication::applicationDirPath().toStdString()).parent_path() / "Resources");
}

}  // namespace
