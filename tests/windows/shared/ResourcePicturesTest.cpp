#include "windows/shared/ResourcePictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <array>
#include <vector>

#include "kv/testing/Native.h"
#include "tests/support/ApplicationFolder.h"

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

TEST(ResourcePictures, EachIsTriedUntilItCanBeReadOnItsOwnAndThenKeptForTheRun) {
  ApplicationFolder folder;
  for (const Accessor& a : kAccessors)
    if (a.picture())
      GTEST_SKIP() << a.file << " was read earlier in this process; ctest runs each test alone";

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
}

}  // namespace
}  // namespace quorvane::testing
