#include "kv/Picture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageWriter>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "kv/Files.h"
#include "kv/testing/Native.h"
#include "kv/testing/Seam.h"
#include "tests/support/ApplicationFolder.h"
#include "tests/support/DamagedPictures.h"

namespace {

namespace fs = std::filesystem;
using quorvane::testing::ShippedBytes;

std::string Bytes(std::initializer_list<unsigned char> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// Two grey 8 x 8 blocks side by side with a restart marker between them,
// which resets the prediction of the blocks' mean: the first is black and the
// second white only when the restart is decoded as one.
std::string WithARestartMarker() {
  std::string jpeg = Bytes({0xFF, 0xD8});                                   // start of image
  jpeg += Bytes({0xFF, 0xDB, 0x00, 0x43, 0x00}) + std::string(64, '\x01');  // quantizers, all 1
  jpeg += Bytes({0xFF, 0xC0, 0x00, 0x0B, 8, 0, 8, 0, 16, 1, 1, 0x11, 0});   // frame: 16 x 8, one component
  // The blocks' mean: code 00 for a difference of 10 bits, 01 for none.
  jpeg += Bytes({0xFF, 0xC4, 0x00, 0x15, 0x00, 0, 2}) + std::string(14, '\0') + Bytes({0x0A, 0x00});
  // The rest of a block: code 0 for its end.
  jpeg += Bytes({0xFF, 0xC4, 0x00, 0x14, 0x10, 1}) + std::string(15, '\0') + Bytes({0x00});
  jpeg += Bytes({0xFF, 0xDD, 0x00, 0x04, 0x00, 0x01});            // a restart after every block
  jpeg += Bytes({0xFF, 0xDA, 0x00, 0x08, 1, 1, 0x00, 0, 63, 0});  // the scan
  jpeg += Bytes({0x00, 0x77, 0xFF, 0xD0, 0x3F, 0x87});            // -1016 (black), restart, +1016 (white)
  jpeg += Bytes({0xFF, 0xD9});                                    // end of image
  return jpeg;
}

std::string Encoded(const QImage& image, const char* format, bool progressive = false) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setProgressiveScanWrite(progressive);
  EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
  return buffer.data().toStdString();
}

QImage Drawn(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, qRgb(x * 7, y * 5, (x ^ y) * 3));
  return image;
}

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("quorvane-pictures-" + std::to_string(QCoreApplication::applicationPid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    kv::testing::SetExecutableFile(quorvane::testing::BuiltExecutable().string());
  }
  fs::path Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
  }
  static kv::Ref<kv::Picture> Open(const fs::path& path) {
    return kv::New<kv::FolderItem>(path)->OpenAsPicture();
  }
  fs::path folder;
};

TEST_F(PictureTest, AWholeJpegOrPngIsReadByItsContentAndDecodedOnItsFirstUse) {
  struct Case {
    const char* name;
    std::string bytes;
    QSize size;
  };
  const Case cases[] = {
      {"fond1.jpg", ShippedBytes("fond1.jpg"), {877, 626}},
      {"progressive.jpg", Encoded(Drawn({40, 30}), "JPEG", true), {40, 30}},
      {"restart.jpg", WithARestartMarker(), {16, 8}},
      {"png.jpg", Encoded(Drawn({3, 2}), "PNG"), {3, 2}},
      {"trailing.jpg", ShippedBytes("help.jpg") + "bytes after the end", {136, 81}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kv::Ref<kv::Picture> picture = Open(Write(c.name, c.bytes));
    ASSERT_FALSE(picture.IsNil());
    EXPECT_FALSE(picture->Broken());
    EXPECT_EQ(kv::testing::ImageOf(*picture).size(), c.size);
    EXPECT_FALSE(picture->Broken());
  }
  const QImage restarted = kv::testing::ImageOf(*Open(folder / "restart.jpg"));
  EXPECT_LT(qGray(restarted.pixel(3, 4)), 8);
  EXPECT_GT(qGray(restarted.pixel(12, 4)), 247);
}

// The decoders would show what is missing as grey, or fail only once shown.
TEST_F(PictureTest, AFileCutShortHoldsNoPicture) {
  const std::string png = Encoded(Drawn({60, 40}), "PNG");
  const std::string progressive = Encoded(Drawn({60, 40}), "JPEG", true);
  for (const auto& [name, whole] : {std::pair{"fond1.jpg", ShippedBytes("fond1.jpg")},
                                    {"help.jpg", ShippedBytes("help.jpg")},
                                    {"wmk2.jpg", ShippedBytes("wmk2.jpg")},
                                    {"zph-inv.jpg", ShippedBytes("zph-inv.jpg")},
                                    {"progressive.jpg", progressive},
                                    {"drawn.png", png},
                                    {"restart.jpg", WithARestartMarker()}}) {
    for (std::size_t length : {std::size_t{2}, std::size_t{20}, std::size_t{200}, std::size_t{700},
                               whole.size() / 2, whole.size() - 2, whole.size() - 1}) {
      if (length >= whole.size()) continue;
      SCOPED_TRACE(std::string(name) + " cut after " + std::to_string(length) + " of " +
                   std::to_string(whole.size()));
      EXPECT_TRUE(Open(Write("cut", whole.substr(0, length))).IsNil());
    }
  }
}

TEST_F(PictureTest, WhatIsNoWholeJpegOrPngGivesNil) {
  std::string noEnd = Encoded(Drawn({3, 2}), "PNG");
  noEnd.resize(noEnd.size() - 12);  // without its last chunk
  std::string noFrame = ShippedBytes("wmk2.jpg");
  noFrame[noFrame.find("\xFF\xC0") + 1] = '\xC4';  // its frame header made a second table
  std::string noScan = ShippedBytes("wmk2.jpg");
  noScan.erase(noScan.find("\xFF\xDA"), noScan.size() - 2 - noScan.find("\xFF\xDA"));
  std::string noHeight = ShippedBytes("wmk2.jpg");
  noHeight[noHeight.find("\xFF\xC0") + 5] = noHeight[noHeight.find("\xFF\xC0") + 6] = 0;
  const std::string bmp = Encoded(Drawn({3, 2}), "BMP");
  for (const auto& [name, bytes] : {std::pair{"garbage.jpg", std::string("not a picture at all")},
                                    {"empty.jpg", std::string()},
                                    {"bmp.jpg", bmp},
                                    {"no-iend.png", noEnd},
                                    {"no-frame.jpg", noFrame},
                                    {"no-scan.jpg", noScan},
                                    {"no-height.jpg", noHeight}}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Open(Write(name, bytes)).IsNil());
  }
}

// A FIFO without a writer, a device without an end and a file of /proc,
// whose size reads as 0, give nil at once; so does a file above 64 MiB.
TEST_F(PictureTest, OnlyARegularFileOfAtMost64MiBIsRead) {
  ASSERT_EQ(mkfifo((folder / "fifo.jpg").c_str(), 0600), 0);
  fs::create_directories(folder / "a folder.jpg");
  for (const fs::path& path : {folder / "fifo.jpg", fs::path("/dev/zero"), fs::path("/proc/self/status"),
                               folder / "a folder.jpg", folder / "missing.jpg"}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(Open(path).IsNil());
  }

  // A whole picture followed by zeros, up to the limit and one byte beyond.
  const fs::path padded = Write("padded.jpg", ShippedBytes("help.jpg"));
  fs::resize_file(padded, std::uintmax_t{64} << 20);
  EXPECT_FALSE(Open(padded).IsNil());
  fs::resize_file(padded, (std::uintmax_t{64} << 20) + 1);
  EXPECT_TRUE(Open(padded).IsNil());
}

TEST_F(PictureTest, APictureThatCannotBeDecodedIsBrokenOnceShownAndHoldsNoImage) {
  kv::Ref<kv::Picture> picture =
      Open(Write("undecodable.jpg", quorvane::testing::Undecodable("zph-inv.jpg")));
  ASSERT_FALSE(picture.IsNil()) << "its header reads";
  EXPECT_FALSE(picture->Broken()) << "not decoded before its first use";
  EXPECT_TRUE(kv::testing::ImageOf(*picture).isNull());
  EXPECT_TRUE(picture->Broken());
  EXPECT_TRUE(kv::testing::ImageOf(*picture).isNull()) << "and it stays so";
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
