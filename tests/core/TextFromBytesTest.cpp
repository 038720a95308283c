/*
 * Checks how bytes of unknown encoding become UTF-8 text. The choice is made for the text as a
 * whole: valid UTF-8 passes unchanged, and one invalid sequence makes each byte a Windows-1252
 * character.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kv/Strings.h"

namespace {

struct Case {
  const char* label;
  std::string bytes;
  std::string text;
};

TEST(TextFromBytes, KeepsUtf8AndReadsAnythingElseAsWindows1252) {
  // In the stray-byte case C3 A9 was a good "é", but the lone E9 turns it into two characters, C3
  // 83 and C2 A9. Unassigned bytes keep their number: 81 becomes U+0081.
  const std::vector<Case> cases = {
      {"ASCII", "Betta splendens\r24 C", "Betta splendens\r24 C"},
      {"UTF-8 accents", "\xC3\xA9t\xC3\xA9 \xC2\xA0\xC2\xAB doux \xC2\xBB",
       "\xC3\xA9t\xC3\xA9 \xC2\xA0\xC2\xAB doux \xC2\xBB"},
      {"UTF-8 four bytes", "\xF0\x9F\x90\x9F", "\xF0\x9F\x90\x9F"},
      {"Latin-1 accents", "\xE9t\xE9 \xA0\xAB doux \xBB", "\xC3\xA9t\xC3\xA9 \xC2\xA0\xC2\xAB doux \xC2\xBB"},
      {"Windows-1252 signs", "\x80 \x85 \x92 \x9C", "\xE2\x82\xAC \xE2\x80\xA6 \xE2\x80\x99 \xC5\x93"},
      {"unassigned bytes", "\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
      {"one stray byte makes the whole text Windows-1252", "\xC3\xA9 \xE9", "\xC3\x83\xC2\xA9 \xC3\xA9"},
      {"overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"past U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
      {"cut short", "a\xC3", "a\xC3\x83"},
      {"NUL bytes stay", std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(kv::TextFromBytes(c.bytes), c.text);
    EXPECT_TRUE(kv::IsUtf8(kv::TextFromBytes(c.bytes)));
  }
}

TEST(TextFromBytes, EveryByteBecomesOneCharacterAndNoneIsReplaced) {
  std::string all;
  // The counter is an int because a char could not reach 256 and the loop would not end.
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string text = kv::TextFromBytes(all);
  // Len counts characters, so 256 shows that no byte was dropped or merged.
  EXPECT_EQ(kv::Len(text), 256);
  EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << "a replacement character";
}

}  // namespace
