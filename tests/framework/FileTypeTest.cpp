/*
 * Checks when a kv::FileType enters and leaves the list that kv::RegisteredFileTypes returns. The
 * first Operator_Convert enters a type, its creation does not, and the entry goes with the last
 * reference. The list belongs to no single test, so the check for an empty list at the start needs
 * every type registered earlier to be gone.
 */
#include "kv/FileType.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

kv::Ref<kv::FileType> Type(const char* name, const char* creator) {
  kv::Ref<kv::FileType> type = kv::New<kv::FileType>();
  type->Name(name);
  type->Extensions(".a;.b");
  type->MacType("TEXT");
  type->MacCreator(creator);
  return type;
}

TEST(FileType, TheFirstConversionRegistersTheTypeAsItIsThenAndEveryOneGivesItsName) {
  kv::Ref<kv::FileType> first = Type("first", "AAAA");
  kv::Ref<kv::FileType> second = Type("second", "BBBB");
  EXPECT_TRUE(kv::RegisteredFileTypes().empty()) << "creating a type registers nothing";
  EXPECT_EQ(second->Operator_Convert(), "second");
  EXPECT_EQ(first->Operator_Convert(), "first");
  // The entry keeps the values of the first conversion: this creator comes too late, and the list
  // below still shows "AAAA".
  first->MacCreator("CCCC");
  EXPECT_EQ(first->Operator_Convert(), "first");
  EXPECT_EQ(kv::RegisteredFileTypes(), (std::vector<kv::FileTypeRegistration>{
                                           {"second", "BBBB", "TEXT", ".a;.b"},
                                           {"first", "AAAA", "TEXT", ".a;.b"},
                                       }))
      << "in the order of registration, each once";
}

TEST(FileType, ItsRegistrationEndsWithItsLastReference) {
  kv::Ref<kv::FileType> kept = Type("kept", "AAAA");
  kv::Ref<kv::FileType> dropped = Type("dropped", "BBBB");
  kept->Operator_Convert();
  dropped->Operator_Convert();
  // Both references name one object, so releasing only one of them leaves two entries in the list.
  kv::Ref<kv::FileType> other = dropped;
  dropped.Release();
  EXPECT_EQ(kv::RegisteredFileTypes().size(), 2u) << "another reference still holds it";
  other.Release();
  ASSERT_EQ(kv::RegisteredFileTypes().size(), 1u);
  EXPECT_EQ(kv::RegisteredFileTypes()[0].name, "kept");
}

}  // namespace
