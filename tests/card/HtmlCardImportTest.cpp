/*
 * Checks the card reader against the card writer: texts go through HtmlCard or HtmlCardLines, come
 * back through ReadHtmlCardTexts and must equal what went in. Damaged cards are made by cutting or
 * editing a good one, and must give no texts at all. The signature check is tested apart, since a
 * text can pass it and still not be a readable card. Owned turns the reader's result into an
 * optional set of texts that can be compared and kept.
 */
#include "card/HtmlCardImport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "card/HtmlCard.h"
#include "tests/support/TestCards.h"

namespace quorvane {
namespace {

using test::DefaultTexts;
using test::NumberedTexts;
using test::Owned;

// A card with every line ended by the given character instead of a line feed.
std::string CardEndedBy(const CardTexts& texts, const std::string& lineEnd) {
  // The last line gets the ending too. Picture and difficulty are fixed, as the callers look at
  // texts and signature alone.
  std::string card;
  for (const std::string& line : HtmlCardLines(texts, "./poisson.jpg", 2)) card += line + lineEnd;
  return card;
}

// One text set on top of numbered texts.
CardTexts With(std::size_t field, std::string text) {
  // Fields count from 0, so With(12, ...) replaces "texte 13" and leaves its neighbours numbered,
  // which shows up any shift.
  CardTexts texts = NumberedTexts();
  texts[field] = std::move(text);
  return texts;
}

// Picture and difficulty vary what surrounds the texts in the card; the test does not read them
// back.
struct RoundTrip {
  const char* label;
  CardTexts texts;
  std::string picture = "./imagedupoisson.jpg";
  int difficulty = kNoDifficultySelected;
};

// Every text comes back exactly, whatever it holds: the cuts of old shifted
// with accented letters and broke on marker words.
TEST(ReadHtmlCardTexts, GivesBackEveryTextThatTheWriterPutIn) {
  // The index makes each text different, so two swapped fields cannot pass as equal.
  CardTexts accented;
  for (std::size_t i = 0; i < accented.size(); ++i)
    accented[i] = "Éléphant à l'œil vif, Größe " + std::to_string(i) + " — ñ 金魚";
  // Each text joins two neighbouring words and wraps round at the end: field 0 is "Poisson x Nom",
  // field 5 "</I> x Poisson".
  CardTexts markers;
  const std::vector<std::string> words = {"Poisson", "Nom", "Longueur", "Duret&eacute", "pH&nbsp", "</I>"};
  for (std::size_t i = 0; i < markers.size(); ++i)
    markers[i] = words[i % words.size()] + " x " + words[(i + 1) % words.size()];
  const std::vector<RoundTrip> cases = {
      {"defaults", DefaultTexts()},
      {"empty", CardTexts{}},
      {"ascii", NumberedTexts(), "./betta.jpg", 0},
      {"accented", accented, "./poisson rouge à pois.jpg", 4},
      {"markup", With(1, R"(<b>Betta</b> & "co" <TD></TR></TABLE> &eacute &amp;)")},
      {"marker words", markers, "./Poisson.jpg", 2},
      {"closing italic", With(3, "avant</I>après</I>")},
      {"non-breaking spaces", With(10, "6,5\u00a0à\u00a07 &nbsp; pH&nbsp;")},
      {"multi-line", With(12, "fond\rsurface\r\rfin\r")},
      {"a whole line of the card", With(5, HtmlCardLines(NumberedTexts(), "./p.jpg", 1)[9] + "\n" + "suite")},
      {"an empty text between two others", With(7, "")},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.label);
    const std::optional<CardTexts> read =
        Owned(ReadHtmlCardTexts(HtmlCard(c.texts, c.picture, c.difficulty)));
    // ASSERT rather than EXPECT, because the next line dereferences the optional, which must not
    // be empty.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, c.texts);
  }
}

TEST(ReadHtmlCardTexts, TakesTheLineEndFromTheCardItself) {
  // The text has a carriage return of its own, which must come back as part of the text even when
  // the card's lines end with that same character.
  const CardTexts texts = With(12, "fond\rsurface");
  for (const char* lineEnd : {"\n", "\r"}) {
    SCOPED_TRACE(lineEnd[0] == '\n' ? "line feed" : "carriage return");
    const std::string card = CardEndedBy(texts, lineEnd);
    EXPECT_TRUE(HasCardSignature(card));
    EXPECT_EQ(Owned(ReadHtmlCardTexts(card)), texts);
  }
}

// Nothing rather than fragments: a card that is not whole gives no text at all.
TEST(ReadHtmlCardTexts, GivesNothingWhenTheTwentyTextsCannotAllBeFound) {
  const std::string card = HtmlCard(NumberedTexts(), "./p.jpg", 2);
  // Finds the markup that closes the last text, as the place to cut at; the assertion below stops
  // the test if the writer's markup no longer matches.
  const std::size_t lastTail = card.find("&nbsp;<I></I></SPAN></TD></TR><TR CLASS=\"FicherHeader\"");
  ASSERT_NE(lastTail, std::string::npos);
  std::string renamedLabel = card;
  // Replaces four letters by four, so nothing moves and the label itself is the sole difference.
  renamedLabel.replace(renamedLabel.find("Zone de vie"), 4, "ZONE");
  std::string otherLineEndAfterHead = card;
  // Index 6 is the line end right after "<html>"; the following lines keep their line feeds, so
  // the card disagrees with itself.
  otherLineEndAfterHead[6] = '\r';
  // The name fills characters 118 to 125, which satisfies the signature check, so the refusal has
  // to come from the missing texts.
  std::string signatureOnly(117, '-');
  signatureOnly += "Quorvane and nothing of a card";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"empty", ""},
      {"the first line alone", "<html>"},
      {"a signature and nothing else", signatureOnly},
      {"cut inside the last text", card.substr(0, lastTail - 3)},
      {"cut before the last text's line end", card.substr(0, card.find('\n', lastTail))},
      {"a label changed by hand", renamedLabel},
      {"no picture row", card.substr(0, card.find("<TABLE")) + card.substr(card.find("texte 1"))},
      {"another line end after the head", otherLineEndAfterHead},
  };
  for (const auto& [label, text] : cases) {
    SCOPED_TRACE(label);
    EXPECT_EQ(Owned(ReadHtmlCardTexts(text)), std::nullopt);
  }
}

TEST(HasCardSignature, ComparesTheLastEightOfTheFirst125Characters) {
  const std::string card = HtmlCard(NumberedTexts(), "./p.jpg", 2);
  // Puts whatever follows at character 118, where the eight letters of the name end exactly at
  // 125.
  const std::string before117(117, 'x');
  // 117 characters, 3 of them two bytes long: the test counts characters.
  const std::string accented117 = "àéè" + std::string(114, 'x');
  struct Case {
    const char* label;
    std::string text;
    bool accepted;
  };
  // With CR LF each line end before the name adds a character and pushes it out of place. One
  // character late, the eight compared are "xQuorvan". A shorter text is compared by its own last
  // eight: "<html>\nQuorvane" has 15 characters, so 8 to 15 count.
  const std::vector<Case> cases = {
      {"a card", card, true},
      {"a card with CR LF line ends", CardEndedBy(NumberedTexts(), "\r\n"), false},
      {"any text with the name at 118", before117 + "Quorvane" + "n'importe quoi", true},
      {"the name at 118 after accented letters", accented117 + "Quorvane", true},
      {"the name one character late", before117 + "xQuorvane", false},
      {"the name in lower case", before117 + "quorvane", false},
      {"shorter than 125, ending with the name", "<html>\nQuorvane", true},
      {"shorter than 125, the name elsewhere", "Quorvane <html>", false},
      {"the name alone", "Quorvane", true},
      {"empty", "", false},
  };
  for (const Case& c : cases) EXPECT_EQ(HasCardSignature(c.text), c.accepted) << c.label;
}

}  // namespace
}  // namespace quorvane
