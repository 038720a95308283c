#include "windows/shared/ResourcePictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <array>
#include <vector>

#include "kv/testing/Native.h"
#include "tests/support/ApplicationFolder.h"
#include "tests/support/DamagedPictures.h"

namespace quorvane::testing {
namespace {

struct Accessor {
  const char* file;
  kv::Ref<kv::Picture> (*picture)();
  QSize size;  // the area that the picture fills
};

constexpr std::array<Accessor, 4> kAccessors = {{
    {"help.jpg", &help, {136, 81}},
    {"wmk2.jpg", &wmk2, {114, 126}},
    {"fond1.jpg", &fond1, {877, 626}},
    {"zph-inv.jpg", &zphinv, {200, 200}},
}};

// Each test starts as the program does, with the four caches empty.
class ResourcePictures : public ::testing::Test {
 protected:
  void TearDown() override { ReleaseResourcePictures(); }
  ApplicationFolder folder;
};

TEST_F(ResourcePictures, EachIsTriedUntilItCanBeReadOnItsOwnAndThenKeptUntilReleased) {
  // The pictures come one by one, first as a file that is no picture: each
  // accessor picks up its own file as soon as it can be read, and only it.
  for (std::size_t i = 0; i < kAccessors.size(); ++i) {
    SCOPED_TRACE(kAccessors[i].file);
    folder.Put(kAccessors[i].file, "no picture");
    EXPECT_TRUE(kAccessors[i].picture().IsNil());
    folder.PutShipped(kAccessors[i].file);
    for (std::size_t j = 0; j < kAccessors.size(); ++j)
      EXPECT_EQ(kAccessors[j].picture().IsNil(), j > i) << kAccessors[j].file;
  }

  std::vector<kv::Ref<kv::Picture>> read;
  for (const Accessor& a : kAccessors) {
    read.push_back(a.picture());
    EXPECT_EQ(kv::testing::ImageOf(*read.back()).size(), a.size) << a.file;
    folder.Remove(a.file);
  }
  for (std::size_t i = 0; i < kAccessors.size(); ++i)
    EXPECT_EQ(kAccessors[i].picture(), read[i])
        << kAccessors[i].file << ": the same picture, the file unread";

  // Released as at quit, each is read again on its next call.
  ReleaseResourcePictures();
  for (const Accessor& a : kAccessors) EXPECT_TRUE(a.picture().IsNil()) << a.file;
}

// A file cut short holds no picture; one whose decoding fails when it is first
// shown counts as none from then on. Either way the next call reads the file
// again, and picks up the whole picture once it is back.
TEST_F(ResourcePictures, ADamagedFileCountsAsNoPictureUntilItIsPutBackWhole) {
  for (const Accessor& a : kAccessors) {
    SCOPED_TRACE(a.file);
    folder.Put(a.file, CutAfter(a.file, 700));
    EXPECT_TRUE(a.picture().IsNil());

    folder.Put(a.file, Undecodable(a.file));
    kv::Ref<kv::Picture> undecodable = a.picture();
    ASSERT_FALSE(undecodable.IsNil()) << "its header reads";
    EXPECT_EQ(a.picture(), undecodable) << "not read again before it has been shown";
    EXPECT_TRUE(kv::testing::ImageOf(*undecodable).isNull());
    kv::Ref<kv::Picture> again = a.picture();
    ASSERT_FALSE(again.IsNil());
    EXPECT_NE(again, undecodable) << "read again once found broken";

    folder.PutShipped(a.file);
    EXPECT_TRUE(kv::testing::ImageOf(*again).isNull());
    kv::Ref<kv::Picture> whole = a.picture();
    ASSERT_FALSE(whole.IsNil());
    EXPECT_EQ(kv::testing::ImageOf(*whole).size(), a.size);
    folder.Remove(a.file);
    EXPECT_EQ(a.picture(), whole) << "kept once shown";
  }
}

}  // namespace
}  // namespace quorvane::testing
