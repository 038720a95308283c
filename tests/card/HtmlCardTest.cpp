/*
 * Checks that a fish's texts, a picture reference and a difficulty index become an HTML card of a
 * fixed shape, and that the names around it are built and judged as expected. HtmlCardLines gives
 * the card line by line, and HtmlCard must be those lines with a line feed after each. Golden
 * files pin whole cards, while the length tables pin the template pieces, so that a failure points
 * to one line. The layout the tests share is seven head lines, the picture row, twenty field lines
 * and a last line with the difficulty row and the footer.
 */
#include "card/HtmlCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "kv/Strings.h"
#include "tests/support/TestCards.h"

namespace quorvane {
namespace {

using test::DefaultTexts;
using test::NumberedTexts;
using test::ReadFixture;

// A zero-based index, not the mark itself: index 2 selects the button with VALUE="3".
constexpr int kDifficulty3 = 2;

// Cuts at line feeds only, so a carriage return stays inside its line. Text after the last line
// feed is not returned but fails the check below: "a\nb" gives one line, with start at 2 and the
// size at 3.
std::vector<std::string> SplitLines(const std::string& card) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = card.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(card.substr(start, end - start));
  }
  EXPECT_EQ(start, card.size()) << "the last line has no line feed";
  return lines;
}

TEST(CardName, IsTheFishNamePlusHtml) {
  EXPECT_EQ(CardName("Betta splendens"), "Betta splendens.html");
  EXPECT_EQ(CardName("Titre de la fiche"), "Titre de la fiche.html");
  EXPECT_EQ(CardName("Betta à queue"), "Betta à queue.html");
  // Only the empty name gets the fallback; a single blank, as in the next case, counts as a name.
  EXPECT_EQ(CardName(""), "stupide.html");
  EXPECT_EQ(CardName(" "), " .html");
}

TEST(PictureReference, IsRelativeToTheCardsFolder) {
  EXPECT_EQ(PictureReference(""), "./imagedupoisson.jpg");
  EXPECT_EQ(PictureReference("poisson.jpg"), "./poisson.jpg");
  // The prefix is added without looking for one already there, so a reference must go through this
  // function once only.
  EXPECT_EQ(PictureReference(PictureReference("poisson.jpg")), "././poisson.jpg");
  EXPECT_EQ(PictureReference("mon betta.jpg"), "./mon betta.jpg");
}

TEST(IsAcceptableCardName, RefusesNamesThatLeaveTheProgramsFolder) {
  EXPECT_TRUE(IsAcceptableCardName("Betta splendens.html"));
  EXPECT_TRUE(IsAcceptableCardName("stupide.html"));
  EXPECT_TRUE(IsAcceptableCardName("Betta à queue.html"));
  // Dots alone do no harm: a name is refused for a slash, wherever it stands, or for a NUL byte. A
  // backslash is accepted as an ordinary character.
  EXPECT_TRUE(IsAcceptableCardName("...html"));
  EXPECT_TRUE(IsAcceptableCardName("a\\b.html"));
  EXPECT_FALSE(IsAcceptableCardName("../Betta.html"));
  EXPECT_FALSE(IsAcceptableCardName("/tmp/Betta.html"));
  EXPECT_FALSE(IsAcceptableCardName("Betta/splendens.html"));
  // The explicit length of 11 (5 + 1 + 5 bytes) keeps the NUL in the string; built from the bare
  // literal it would end at "Betta".
  EXPECT_FALSE(IsAcceptableCardName(std::string("Betta\0.html", 11)));
}

// Hand-made cards, byte for byte.
TEST(HtmlCard, MatchesTheGoldenCards) {
  CardTexts betta = DefaultTexts();
  betta[0] = "Betta splendens à queue";
  struct Case {
    const char* fixture;
    CardTexts texts;
    std::string picture;
    int difficulty;
  };
  // The three cards cover untouched texts with no button chosen, one changed text with an accent
  // and a picture name with a blank, and texts that are all empty.
  const std::vector<Case> cases = {
      {"cards/default-texts.html", DefaultTexts(), PictureReference(""), kNoDifficultySelected},
      {"cards/betta-difficulty-3.html", betta, PictureReference("mon betta.jpg"), kDifficulty3},
      {"cards/cleared.html", CardTexts{}, PictureReference("poisson.jpg"), kDifficulty3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string golden = ReadFixture(c.fixture);
    // Stops the whole test at an empty fixture, so the remaining cases are not run either.
    ASSERT_FALSE(golden.empty());
    const std::string card = HtmlCard(c.texts, c.picture, c.difficulty);
    EXPECT_EQ(card, golden);
    // Takes characters 118 to 125 of the card, which ties the name to a fixed place in the head.
    // Left and Right count characters, not bytes.
    EXPECT_EQ(kv::Right(kv::Left(card, 125), 8), "Quorvane");
    EXPECT_EQ(SplitLines(card).size(), kCardLineCount);
  }
}

TEST(HtmlCard, IsItsLinesEachEndedByALineFeed) {
  const CardTexts texts = NumberedTexts();
  std::string joined;
  // The line feed follows the last line too; SplitLines relies on this.
  for (const std::string& line : HtmlCardLines(texts, "./p.jpg", 3)) joined += line + "\n";
  EXPECT_EQ(HtmlCard(texts, "./p.jpg", 3), joined);
}

// With empty texts each line holds template pieces only: the format fixes
// their lengths.
TEST(HtmlCard, TemplatePiecesHaveTheirFixedLengths) {
  const std::string picture = "./imagedupoisson.jpg";
  const CardLines lines = HtmlCardLines(CardTexts{}, picture, kNoDifficultySelected);
  // Lengths in bytes, without the line feed. The picture reference is the one variable part: it
  // has 20 bytes here, so the picture row has 234.
  const std::vector<std::size_t> headAndRows = {6,
                                                6,
                                                71,
                                                57,
                                                57,
                                                57,
                                                0,                     // head
                                                214 + picture.size(),  // picture row
                                                314,
                                                197,
                                                194,
                                                194,
                                                193,
                                                147,
                                                261,
                                                193,
                                                204,
                                                194,
                                                204,
                                                197,
                                                213,
                                                196,
                                                197,
                                                209,  // field rows
                                                198,
                                                198,
                                                197,
                                                272};
  // The last line is left out because its length depends on the selected button; the difficulty
  // test below measures it. The assertion also keeps the loop from indexing past the lines.
  ASSERT_EQ(headAndRows.size(), kCardLineCount - 1);
  for (std::size_t i = 0; i < headAndRows.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i + 1));
    EXPECT_EQ(lines[i].size(), headAndRows[i]);
  }
  EXPECT_TRUE(lines[7].starts_with("<TABLE ")) << lines[7];
  // The reference stands in the tag without quotes, directly followed by the blank before WIDTH.
  EXPECT_NE(lines[7].find("<IMG SRC=" + picture + " WIDTH="), std::string::npos) << lines[7];
}

// An index outside 0 to 4 falls back to the default row, which marks 3. That row and the one for
// index 2 mark the same button but differ by one byte, 314 against 313, because of a blank in the
// first input.
TEST(HtmlCard, DifficultyRowMarksTheFirstSelectedButton) {
  struct Case {
    int firstSelectedIndex;
    std::size_t rowLength;
    // The value and CHECKED are matched together, so a mark on the wrong button fails.
    const char* marked;
  };
  const std::vector<Case> cases = {
      {kNoDifficultySelected, 314, R"(VALUE="3" CHECKED>)"},
      {0, 314, R"(VALUE="1" CHECKED>)"},
      {1, 314, R"(VALUE="2" CHECKED>)"},
      {2, 313, R"(VALUE="3" CHECKED>)"},
      {3, 314, R"(VALUE="4" CHECKED>)"},
      {4, 314, R"(VALUE="5" CHECKED>)"},
      {5, 314, R"(VALUE="3" CHECKED>)"},  // no such button: as if none were selected
  };
  const CardLines unselected = HtmlCardLines(CardTexts{}, "", kNoDifficultySelected);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstSelectedIndex);
    const std::string row = HtmlCardLines(CardTexts{}, "", c.firstSelectedIndex).back();
    // The row and the footer share one line, and the label of button 5 is where they part. If the
    // label were missing, npos + 13 would wrap round to 12 and the length check would fail.
    const std::size_t rowEnd = row.find("&nbsp;5&nbsp;") + std::string_view("&nbsp;5&nbsp;").size();
    EXPECT_EQ(rowEnd, c.rowLength);
    // For the default row the whole last line is thus 314 + 132 = 446 bytes.
    EXPECT_EQ(row.size() - rowEnd, 132u) << "footer";
    EXPECT_TRUE(row.ends_with("</p></body>"));
    EXPECT_NE(row.find(c.marked), std::string::npos);
    // The first and the last occurrence being the same means that exactly one button is marked;
    // the check before has shown that there is one.
    EXPECT_EQ(row.find("CHECKED"), row.rfind("CHECKED"));
  }
  // The default row marks 3 like row 3 but keeps a blank in its first input.
  EXPECT_TRUE(unselected.back().starts_with(R"(<INPUT TYPE="RADIO" NAME="vote_value" VALUE="1" >&nbsp;1)"));
  EXPECT_TRUE(HtmlCardLines(CardTexts{}, "", kDifficulty3)
                  .back()
                  .starts_with(R"(<INPUT TYPE="RADIO" NAME="vote_value" VALUE="1">&nbsp;1)"));
}

// The importer finds every text right after the line end that follows its label.
TEST(HtmlCard, EachFieldTextBeginsItsOwnLine) {
  const CardTexts texts = NumberedTexts();
  const std::vector<std::string> lines = SplitLines(HtmlCard(texts, "./p.jpg", kDifficulty3));
  ASSERT_EQ(lines.size(), kCardLineCount);
  for (std::size_t field = 0; field < texts.size(); ++field) {
    SCOPED_TRACE("text " + std::to_string(field + 1));
    // Eight lines come before the fields, so text 1 is on lines[8] and text 20 on lines[27].
    const std::string& line = lines[8 + field];
    // The character after the text must open a tag or an entity. Without it "texte 1" would also
    // match a line that begins with "texte 10".
    EXPECT_TRUE(line.starts_with(texts[field] + "<") || line.starts_with(texts[field] + "&")) << line;
  }
  // The label of the first field closes the picture row, so its text starts right after that row's
  // line feed.
  EXPECT_TRUE(lines[7].ends_with("<b>Poisson :</b> <I>"));
}

// Nothing is escaped or trimmed: markup, quotes, entities and outer blanks reach the card as they
// were given. A change that escapes them would alter what the importer reads back.
TEST(HtmlCard, WritesFieldTextsVerbatim) {
  CardTexts texts = NumberedTexts();
  texts[0] = R"(<b>Betta</b> & "splendens" 'à queue' &eacute;)";
  texts[5] = "  Osphronemidae  ";
  texts[12] = "fond\rsurface\r";  // a multi-line field's line breaks
  texts[19] = "<script>x</script>";
  const std::string picture = R"(./mon "betta".jpg)";
  const std::string card = HtmlCard(texts, picture, kNoDifficultySelected);
  const std::vector<std::string> lines = SplitLines(card);
  ASSERT_EQ(lines.size(), kCardLineCount);
  for (std::size_t field = 0; field < texts.size(); ++field) {
    SCOPED_TRACE("text " + std::to_string(field + 1));
    EXPECT_TRUE(lines[8 + field].starts_with(texts[field]));
  }
  EXPECT_NE(lines[7].find("<IMG SRC=" + picture + " "), std::string::npos);
  // Both carriage returns come from texts[12]; the template adds none and none is turned into a
  // line feed.
  EXPECT_EQ(std::count(card.begin(), card.end(), '\r'), 2);
}

}  // namespace
}  // namespace quorvane
