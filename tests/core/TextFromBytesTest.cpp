/*
 * Checks how bytes of unknown encoding become text, and how the UTF-8 test behind that choice
 * judges them. Fixed samples and a string of all 256 byte values go through TextFromBytes, whose
 * result must itself be UTF-8. IsWellFormed, a slow table-driven judge, gives the expected answer
 * for IsUtf8, and Ways lists the implementations that this processor can run, so that each is
 * compared with the same judge. One comparison builds its inputs systematically around block
 * edges, the other draws them from a seeded generator.
 */
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Utf8Checks.h"
#include "kv/Strings.h"

namespace {

struct Case {
  const char* label;
  std::string bytes;
  std::string text;
};

TEST(TextFromBytes, KeepsUtf8AndReadsAnythingElseAsWindows1252) {
  // One malformed sequence decides for the whole text, so good sequences beside it are read byte
  // by byte too. In "\xC3\xA9 \xE9" the last byte has no continuation, so C3 becomes C3 83, A9
  // becomes C2 A9 and E9 becomes C3 A9.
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
  // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
  // loop. In the string 0x80 follows 0x7F, which no UTF-8 text allows, so the bytes are read as
  // Windows-1252.
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  const std::string text = kv::TextFromBytes(all);
  EXPECT_EQ(kv::Len(text), 256);
  EXPECT_EQ(text.find("\xEF\xBF\xBD"), std::string::npos) << "a replacement character";
}

// The well-formed byte sequences as Unicode lists them, one row per range of
// lead bytes: the range of the second byte, and how many continuations follow.
bool IsWellFormed(const std::string& bytes) {
  struct Row {
    unsigned char leadFirst, leadLast, secondFirst, secondLast;
    // The length counts the lead byte too: 2 means one continuation.
    int length;
  };
  // C0, C1 and F5 to FF have no row and are refused as leads. The narrower second ranges shut out
  // overlong forms (after E0 and F0), surrogates (after ED) and values past U+10FFFF (after F4).
  constexpr std::array<Row, 8> kRows = {{{0xC2, 0xDF, 0x80, 0xBF, 2},
                                         {0xE0, 0xE0, 0xA0, 0xBF, 3},
                                         {0xE1, 0xEC, 0x80, 0xBF, 3},
                                         {0xED, 0xED, 0x80, 0x9F, 3},
                                         {0xEE, 0xEF, 0x80, 0xBF, 3},
                                         {0xF0, 0xF0, 0x90, 0xBF, 4},
                                         {0xF1, 0xF3, 0x80, 0xBF, 4},
                                         {0xF4, 0xF4, 0x80, 0x8F, 4}}};
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    const Row* row = nullptr;
    for (const Row& r : kRows)
      if (lead >= r.leadFirst && lead <= r.leadLast) row = &r;
    // Checked before bytes[i + 1] is read. For "a\xC3" one byte is left at i = 1 while the row
    // needs two, so the answer is false.
    if (row == nullptr || bytes.size() - i < std::size_t(row->length)) return false;
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    if (second < row->secondFirst || second > row->secondLast) return false;
    // Starts at 2 because the second byte has just been held to its row's own range; later ones
    // may be any of 80 to BF.
    for (int k = 2; k < row->length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    i += row->length;
  }
  return true;
}

// Each way that IsUtf8 may take on some processor, of those that this one has.
std::vector<std::pair<const char*, bool (*)(const char*, std::size_t)>> Ways() {
  std::vector<std::pair<const char*, bool (*)(const char*, std::size_t)>> ways = {
      {"by character", &kv::utf8::IsUtf8ByCharacter}};
#if defined(KV_UTF8_IN_BLOCKS)
  // The block versions are built for instructions that a processor may lack, so each is listed
  // only after asking for its feature at run time.
  if (__builtin_cpu_supports("ssse3")) ways.emplace_back("by 16 bytes", &kv::utf8::IsUtf8By16);
  if (__builtin_cpu_supports("avx2")) ways.emplace_back("by 32 bytes", &kv::utf8::IsUtf8By32);
#endif
  return ways;
}

// IsUtf8 looks at many bytes at a time: every sequence must be judged alike
// wherever it falls, across the edge of a block and at the very end.
TEST(IsUtf8, AgreesWithTheTableOfWellFormedSequencesAtEveryPlace) {
  std::vector<std::string> pieces;
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; ++b) pieces.push_back({char(a), char(b)});
  const std::string notable = "\x00\x7F\x80\x8F\x90\x9F\xA0\xBF\xC0\xC2\xDF\xE0\xED\xEF\xF0\xF4\xF5\xFF";
  for (int lead = 0xE0; lead < 0x100; ++lead)
    for (char second : std::string(notable.data(), notable.size() + 1))
      for (int third = 0; third < 256; ++third) pieces.push_back({char(lead), second, char(third)});
  for (const auto& [way, isUtf8] : Ways()) {
    SCOPED_TRACE(way);
    std::size_t mismatches = 0;
    // The places lie around 16 and 32, the block sizes. At place 15 a two-byte piece has its lead
    // at the end of the first 16 bytes and its second byte at the start of the next.
    for (int place : {0, 1, 13, 14, 15, 16, 29, 30, 31, 32, 33}) {
      const std::string before(place, 'a');
      // Each piece is tried at the very end, before a continuation and before a letter. E1 80 is
      // cut short alone, well formed with 80 after it, and broken by "z".
      for (const std::string& piece : pieces)
        for (const std::string& text : {before + piece, before + piece + "\x80", before + piece + "z"})
          if (isUtf8(text.data(), text.size()) != IsWellFormed(text) && ++mismatches < 5)
            ADD_FAILURE() << "place " << place << ", bytes " << ::testing::PrintToString(text);
    }
    EXPECT_EQ(mismatches, 0u);
  }
}

TEST(IsUtf8, AgreesWithTheTableOfWellFormedSequencesOnRandomTexts) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated. Lengths run
  // from 0 to 79 bytes, which covers the empty text and several blocks.
  std::mt19937 random(7);
  const std::string notable = "a\x80\x8F\x90\x9F\xA0\xBF\xC0\xC1\xC2\xDF\xE0\xE1\xED\xEE\xF0\xF1\xF4\xF5\xFF";
  for (int run = 0; run < 200000; ++run) {
    std::string text(random() % 80, ' ');
    for (char& c : text) c = notable[random() % notable.size()];
    const bool wellFormed = IsWellFormed(text);
    ASSERT_EQ(kv::IsUtf8(text), wellFormed) << ::testing::PrintToString(text);
    for (const auto& [way, isUtf8] : Ways())
      ASSERT_EQ(isUtf8(text.data(), text.size()), wellFormed) << way << " " << ::testing::PrintToString(text);
  }
}

}  // namespace
