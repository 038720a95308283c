#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kv/Strings.h"

namespace {

// "été" is five bytes: two two-byte letters around an ASCII one.
const std::string kEte = "\xC3\xA9t\xC3\xA9";

TEST(Strings, InStrBFindsTheFirstOccurrenceByteForByte) {
  struct Case {
    std::string source, find;
    int64_t position;
  };
  const std::vector<Case> cases = {
      {"abc", "b", 2},
      {"abc", "abc", 1},
      {"abc", "abcd", 0},
      {"b.sav.sav", ".sav", 2},
      {"x.SAV", ".sav", 0},
      {kEte + ".sav", ".sav", 6},
      {kEte, "t", 3},
      {"abc", "", 1},
      {"", "", 1},
      {"", "a", 0},
      {std::string("a\0b", 3), std::string("\0b", 2), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source + " / " + c.find);
    EXPECT_EQ(kv::InStrB(c.source, c.find), c.position);
  }
}

TEST(Strings, PrefixesSuffixesAndLength) {
  using Cut = std::string (*)(std::string_view, int64_t);
  struct Case {
    const char* name;
    Cut cut;
    std::string s;
    int64_t count;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"LeftB", kv::LeftB, "abc", 2, "ab"},
      {"LeftB", kv::LeftB, kEte, 1, "\xC3"},  // bytes, so a letter may be cut in two
      {"LeftB", kv::LeftB, kEte, 3, "\xC3\xA9t"},
      {"LeftB", kv::LeftB, "abc", 0, ""},
      {"LeftB", kv::LeftB, "abc", -1, ""},
      {"LeftB", kv::LeftB, "abc", 99, "abc"},
      {"LeftB", kv::LeftB, "", 2, ""},
      {"Left", kv::Left, kEte, 1, "\xC3\xA9"},
      {"Left", kv::Left, kEte, 2, "\xC3\xA9t"},
      {"Left", kv::Left, kEte, 3, kEte},
      {"Left", kv::Left, kEte, 99, kEte},
      {"Left", kv::Left, kEte, 0, ""},
      {"Left", kv::Left, kEte, -4, ""},
      {"Left", kv::Left, "", 1, ""},
      {"Right", kv::Right, kEte, 1, "\xC3\xA9"},
      {"Right", kv::Right, kEte, 2, "t\xC3\xA9"},
      {"Right", kv::Right, kEte, 3, kEte},
      {"Right", kv::Right, kEte, 99, kEte},
      {"Right", kv::Right, kEte, 0, ""},
      {"Right", kv::Right, kEte, -1, ""},
      {"Right", kv::Right, "", 1, ""},
      // Malformed text: a stray continuation byte belongs to the character
      // before it, or to the first character when it leads the text.
      {"Left", kv::Left,
       "\x80"
       "ab",
       1,
       "\x80"
       "a"},
      {"Left", kv::Left,
       "a\x80\x80"
       "b",
       1, "a\x80\x80"},
      {"Right", kv::Right,
       "\x80"
       "ab",
       1, "b"},
      {"Right", kv::Right,
       "\x80"
       "ab",
       2,
       "\x80"
       "ab"},
      {"Right", kv::Right, "a\xC3", 1, "\xC3"},  // a lead byte cut off at the end
      {"Left", kv::Left, "\x80\x80", 1, "\x80\x80"},
      {"Right", kv::Right, "\x80\x80", 1, "\x80\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "(" + c.s + ", " + std::to_string(c.count) + ")");
    EXPECT_EQ(c.cut(c.s, c.count), c.expected);
  }
}

TEST(Strings, LenCountsCharactersNotBytes) {
  struct Case {
    std::string s;
    int64_t length;
  };
  const std::vector<Case> cases = {
      {"", 0},
      {"abc", 3},
      {kEte, 3},
      {"\xE2\x82\xAC", 1},          // three-byte euro sign
      {"\xF0\x9F\x90\x9F", 1},      // four-byte fish
      {"\x80\xBF", 0},              // continuation bytes alone
      {"a\xC3", 2},                 // a lead byte without its continuation
      {"\x7F\x80\xBF\xC0\xFF", 3},  // only 0x80 to 0xBF continue a character
      {std::string("a\0b", 3), 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    EXPECT_EQ(kv::Len(c.s), c.length);
  }
}

// The importer cuts its running text with Left and Right: together they must
// always give back the whole text, malformed or not.
TEST(Strings, LeftAndRightSplitATextWithoutLosingBytes) {
  for (const std::string& s : {std::string("abc"), kEte, std::string("\x80\xBF"),
                               std::string("\x80"
                                           "a\xC3\xA9\xBF"
                                           "b\xC3")}) {
    const int64_t length = kv::Len(s);
    for (int64_t k = 0; k <= length; ++k) {
      SCOPED_TRACE(s + " at " + std::to_string(k));
      EXPECT_EQ(kv::Left(s, k) + kv::Right(s, length - k), s);
      EXPECT_EQ(kv::Len(kv::Left(s, k)), k);
    }
  }
}

}  // namespace
