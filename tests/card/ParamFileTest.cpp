#include "card/ParamFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/TestCards.h"

namespace quorvane {
namespace {

// std::string literals: assigning short C strings trips a false -Wrestrict of GCC 12 at -O3.
using namespace std::string_literals;

using test::DefaultTexts;
using test::NumberedTexts;
using test::Owned;

TEST(ParamFileName, CutsAfterTheFirstDotSavOrAddsIt) {
  struct Case {
    std::string chosen, saved;
    bool readable;
  };
  const std::vector<Case> cases = {
      {"quorvane", "quorvane.sav", false},
      {"poisson.sav", "poisson.sav", true},
      {"a.savings", "a.sav", true},
      {"b.sav.sav", "b.sav", true},
      {"x.sav.txt", "x.sav", true},
      {"carte.save", "carte.sav", true},
      {"x.SAV", "x.SAV.sav", false},
      {"x.SAV.sav", "x.SAV.sav", true},
      // The cut counts bytes: letters of two bytes before ".sav" do not move it.
      {"Betta à queue.sav.old", "Betta à queue.sav", true},
      {"écrevisse", "écrevisse.sav", false},
      {"", ".sav", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    EXPECT_EQ(ParamFileName(c.chosen), c.saved);
    EXPECT_EQ(IsParamFileName(c.chosen), c.readable);
    EXPECT_TRUE(IsParamFileName(ParamFileName(c.chosen)));
  }
}

TEST(ParamFileContent, WritesOneLinePerFieldInCardOrder) {
  std::string expected;
  for (int i = 1; i <= 20; ++i) expected += "texte " + std::to_string(i) + "\n";
  EXPECT_EQ(ParamFileContent(NumberedTexts()), expected);
  EXPECT_EQ(ParamFileContent(CardTexts{}), std::string(20, '\n'));
}

TEST(ParamFile, RoundTripRestoresEveryText) {
  CardTexts multiLine = DefaultTexts();
  multiLine[12] = "Poisson de fond\rparmi les plantes"s;
  multiLine[15] = "\rcorps allongé\r\r"s;
  multiLine[17] = "pacifique\r"s;
  multiLine[19] = "\r"s;
  CardTexts markup = NumberedTexts();
  markup[0] = "<b>Betta</b> & \"splendens\" 'à queue'"s;
  markup[1] = "  blancs autour  "s;
  markup[2] = "\t"s;
  CardTexts partlyEmpty = DefaultTexts();
  partlyEmpty[0] = partlyEmpty[10] = partlyEmpty[19] = "";

  const std::vector<std::pair<const char*, CardTexts>> cards = {
      {"default texts", DefaultTexts()}, {"all empty", CardTexts{}},
      {"multi-line", multiLine},         {"markup", markup},
      {"partly empty", partlyEmpty},
  };
  for (const auto& [name, texts] : cards) {
    SCOPED_TRACE(name);
    const std::string content = ParamFileContent(texts);
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 20);
    EXPECT_EQ(Owned(ParseParamFile(content)), texts);
  }
}

// A line feed would end its line early and shift every later field; it is
// stored as the carriage return that the multi-line fields use for breaks.
TEST(ParamFile, LineFeedInsideATextCannotShiftTheLaterFields) {
  CardTexts texts = NumberedTexts();
  texts[12] = "fond\nsurface";
  const std::string content = ParamFileContent(texts);
  EXPECT_EQ(std::count(content.begin(), content.end(), '\n'), 20);

  CardTexts expected = texts;
  expected[12] = "fond\rsurface";
  EXPECT_EQ(Owned(ParseParamFile(content)), expected);
}

// The given texts first, then empty ones.
CardTexts Starting(const std::vector<std::string>& first) {
  CardTexts texts;
  std::copy(first.begin(), first.end(), texts.begin());
  return texts;
}

TEST(ParseParamFile, ReadsExactlyTwentyLines) {
  std::string twentyFive;
  for (int i = 1; i <= 25; ++i) twentyFive += "texte " + std::to_string(i) + "\n";
  std::string withoutLastLineFeed = ParamFileContent(NumberedTexts());
  withoutLastLineFeed.pop_back();

  struct Case {
    const char* name;
    std::string content;
    CardTexts expected;
  };
  const std::vector<Case> cases = {
      {"empty file", "", CardTexts{}},
      {"fewer lines", "a\nb\n", Starting({"a", "b"})},
      {"last line without line feed", "a\nb", Starting({"a", "b"})},
      {"empty lines", "\n\nc\n", Starting({"", "", "c"})},
      {"more lines", twentyFive, NumberedTexts()},
      {"twentieth line without line feed", withoutLastLineFeed, NumberedTexts()},
      // A file written elsewhere with CR LF keeps each CR at the end of its text.
      {"CR LF line ends", "a\r\nb\r\n\r\n", Starting({"a\r", "b\r", "\r"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Owned(ParseParamFile(c.content)), c.expected);
  }
}

}  // namespace
}  // namespace quorvane
