/*
 * Tests the byte form of property lists from both sides: the chained PropertyList builder writes
 * entries, and DecodePropertyList reads them back or throws PropertyListException. Round trips
 * alone would miss an error made alike in writing and reading, so the layout is also compared with
 * bytes spelled out by hand. Malformed input runs as one named test per case, and the lookup of
 * names is checked against the declared table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kv/Errors.h"
#include "kv/PropertyList.h"

namespace {

using kv::Property;
using kv::PropertyList;
using Bytes = std::vector<std::uint8_t>;

// Takes ints so that numbers and characters such as '#' can be mixed in a list without narrowing
// errors; each must fit in a byte.
Bytes BytesOf(std::initializer_list<int> values) {
  Bytes bytes;
  for (int value : values) bytes.push_back(static_cast<std::uint8_t>(value));
  return bytes;
}

// The view carries its length, so a text with zero bytes inside can be passed if its size is
// given; a plain literal stops before its terminator.
Bytes Concat(std::string_view text, const Bytes& tail) {
  Bytes bytes(text.begin(), text.end());
  bytes.insert(bytes.end(), tail.begin(), tail.end());
  return bytes;
}

TEST(PropertyList, EachKindSurvivesTheRoundTrip) {
  PropertyList list;
  // The smallest 32-bit integer is written as a subtraction because 2147483648 does not fit in an
  // int.
  list.String("Name", "np")
      .Integer("Index", -2147483647 - 1)
      .Integer("Left", -5)
      .Boolean("Visible", true)
      .Boolean("ReadOnly", false)
      .Colour("TextColor", kv::Rgb(0x170d0d))
      .String("Text", "Genre et espèce")
      .String("HelpTag", "");
  // Same order as the calls above, since the list keeps its entries as they were added. The empty
  // string comes last, where no byte follows its length.
  std::vector<Property> expected = {
      {kv::Id("Name"), std::string("np")},
      {kv::Id("Index"), std::int32_t{-2147483647 - 1}},
      {kv::Id("Left"), std::int32_t{-5}},
      {kv::Id("Visible"), true},
      {kv::Id("ReadOnly"), false},
      {kv::Id("TextColor"), kv::Color{0x17, 0x0d, 0x0d}},
      {kv::Id("Text"), std::string("Genre et espèce")},
      {kv::Id("HelpTag"), std::string()},
  };
  EXPECT_EQ(kv::DecodePropertyList(list.Bytes()), expected);
}

TEST(PropertyList, EntriesAreNameBlankThenBigEndianValue) {
  // 877 is 3 * 256 + 109, hence the bytes 03 6d after two zeros.
  EXPECT_EQ(PropertyList().Integer("Width", 877).Bytes(),
            Concat("Width ", BytesOf({0x00, 0x00, 0x03, 0x6d})));
  EXPECT_EQ(PropertyList().Integer("Index", -2147483647 - 1).Bytes(),
            Concat("Index ", BytesOf({0x80, 0x00, 0x00, 0x00})));
  EXPECT_EQ(PropertyList().Boolean("Visible", true).Bytes(), Concat("Visible ", BytesOf({0x01})));
  // Red, green and blue take one byte each, with no fourth byte for opacity.
  EXPECT_EQ(PropertyList().Colour("BackColor", kv::Rgb(0xb8adad)).Bytes(),
            Concat("BackColor ", BytesOf({0xb8, 0xad, 0xad})));
  // The four length bytes count bytes, not letters: "é" is one letter but has length 2 in UTF-8.
  EXPECT_EQ(PropertyList().String("Title", "é").Bytes(), Concat("Title ", BytesOf({0, 0, 0, 2, 0xc3, 0xa9})));
  // No header, count or terminator: two entries are just one after the other.
  EXPECT_EQ(PropertyList().Boolean("Bold", false).Boolean("Italic", true).Bytes(),
            Concat("Bold ", Concat(std::string_view("\0Italic \1", 9), {})));
}

struct MalformedCase {
  // Also becomes the test's name, so it must be unique and free of blanks and punctuation.
  const char* what;
  Bytes bytes;
  // GoogleTest finds this by argument type and prints the name instead of a dump of the struct's
  // bytes.
  friend void PrintTo(const MalformedCase& c, std::ostream* out) { *out << c.what; }
};

class MalformedPropertyList : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedPropertyList, IsRejectedWithoutReadingPastTheEnd) {
  // A copy of exactly the bytes, so that AddressSanitizer catches any read past them.
  Bytes exact = GetParam().bytes;
  // Another exception type, or a normal return with the entries read so far, fails the test.
  EXPECT_THROW(kv::DecodePropertyList(exact), kv::PropertyListException) << GetParam().what;
}

// The lengths deserve care: 9 is claimed with two bytes left, and 0xffffffff would wrap round if
// added to a 32-bit position. In the last case "Bold " and its 0 are valid, yet the "##" behind
// them must spoil the whole list.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedPropertyList,
    ::testing::Values(MalformedCase{"TruncatedInteger", Concat("Width ", BytesOf({0, 0, 3}))},
                      MalformedCase{"NoValueAtAll", Concat("Width ", {})},
                      MalformedCase{"NoBlankAfterTheName", Concat("Width", {})},
                      MalformedCase{"TruncatedStringLength", Concat("Title ", BytesOf({0, 0}))},
                      MalformedCase{"StringRunsPastTheEnd",
                                    Concat("Title ", BytesOf({0, 0, 0, 9, 'a', 'b'}))},
                      MalformedCase{"HugeStringLength", Concat("Title ", BytesOf({0xff, 0xff, 0xff, 0xff}))},
                      MalformedCase{"TruncatedColour", Concat("FillColor ", BytesOf({1, 2}))},
                      MalformedCase{"BooleanNeither0Nor1", Concat("Visible ", BytesOf({2}))},
                      MalformedCase{"UnknownProperty", Concat("Colour ", BytesOf({1, 2, 3}))},
                      MalformedCase{"EntryWithoutAName", Concat(" ", BytesOf({1}))},
                      MalformedCase{"GarbageAfterAGoodEntry", Concat("Bold ", BytesOf({0, '#', '#'}))}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return std::string(info.param.what); });

// Names are found through a hash of a few of their letters: a name that shares
// them with a declared one is still no property.
TEST(PropertyList, EveryDeclaredNameIsFoundAndNoOther) {
  // A property's id is its place in the declared table, so reordering one without the other fails
  // here.
  for (std::size_t place = 0; place < kv::kPropertyCount; ++place) {
    const std::string_view name = kv::kDeclaredProperties[place].name;
    EXPECT_EQ(kv::IdOfProperty(name), static_cast<kv::PropertyId>(place)) << name;
  }
  // Besides changed letters, these try another case, one letter too many or too few, and names too
  // short to have the letters that a hash might pick.
  for (const char* name :
       {"Teat", "MixWidth", "LoXXXXXXt", "text", "Texts", "Tex", "", "T", "ScrollbarHorizontalX"})
    EXPECT_THROW(kv::IdOfProperty(name), kv::PropertyListException) << name;
}

// The mistake shows at the call that adds the entry, before any bytes are decoded. Width takes an
// integer and Title a string; "Widht" is Width with two letters swapped.
TEST(PropertyList, BuilderRefusesAValueOfTheWrongKindOrAnUnknownName) {
  EXPECT_THROW(PropertyList().String("Width", "877"), kv::PropertyListException);
  EXPECT_THROW(PropertyList().Boolean("Title", true), kv::PropertyListException);
  EXPECT_THROW(PropertyList().Integer("Widht", 877), kv::PropertyListException);
}

}  // namespace
