#include "card/HtmlCard.h"

#include <string_view>

namespace quorvane {

namespace {

// The template, piece for piece. The importer cuts the texts out of a card at
// fixed distances from the labels, so every character here counts.

constexpr std::array<std::string_view, 7> kCardHead = {
    "<html>",
    "<body>",
    R"(<meta http-equiv = "content-type" content = "text/html; charset=UTF-8">)",
    "<!--################Created by Quorvane###############-->",
    "<!--################ Debut du contenu ################-->",
    "<!--##################################################-->",
    "",
};

constexpr std::string_view kImageRowOpening =
    R"(<TABLE BORDER="1" CELLPADDING="2" CELLSPACING="1" WIDTH="100%" VALIGN="MIDDLE"><TR><TD></I></font><IMG SRC=)";
constexpr std::string_view kImageRowClosing =
    R"( WIDTH="396" HEIGHT="300" BORDER="0" ALIGN="CENTER" VALIGN="MIDDLE"><font size=7>&nbsp;<b>Poisson :</b> <I>)";

constexpr std::string_view kLabelOpening =
    R"(<TD CLASS="ListLineEven" ALIGN="RIGHT" VALIGN="MIDDLE" NOWRAP><SPAN CLASS="ListLineEven"><B>)";
constexpr std::string_view kValueOpening =
    R"(</B></SPAN></TD><TD CLASS="ListLineOdd"><SPAN CLASS="ListLineOdd">)";
constexpr std::string_view kPlainValueOpening = "</B></SPAN></TD><TD>";
constexpr std::string_view kItalic = "<I>";

constexpr std::string_view kNameClosing =
    R"(</I></font></TD><BR></TD></TR><TR><TD CLASS="FicheHeader" COLSPAN="2"><TABLE BORDER="1" CELLPADDING="2" CELLSPACING="1" WIDTH="100%"><TR>)";
constexpr std::string_view kItalicClosing = "</I></SPAN></TD></TR>";
constexpr std::string_view kItalicRowClosing = "</I></SPAN></TD></TR><TR>";
constexpr std::string_view kEmptyItalicClosing = "<I></I></SPAN></TD></TR>";
constexpr std::string_view kEmptyItalicRowClosing = "<I></I></SPAN></TD></TR><TR>";
constexpr std::string_view kSynonymClosing =
    R"(<I></I><TD ALIGN="RIGHT" VALIGN="TOP"><BORDER=0><TD ALIGN=CENTER></BORDER=0></SPAN></TD></TR><TR>)";

// What follows a field's text: the closing piece of its row, then the label of
// the next field and the opening of that field's value.
struct CardRowTail {
  std::string_view closing;
  std::string_view label;
  std::string_view valueOpening;
  std::string_view valueStart;
};

constexpr std::array<CardRowTail, 19> kCardRowTails = {{
    {kNameClosing, "Nom scientifique", kValueOpening, kItalic},
    {kItalicClosing, "Nom commun (F.)", kValueOpening, kItalic},
    {kItalicClosing, "Nom commun (D.)", kValueOpening, {}},
    {kItalicRowClosing, "Descripteur", kValueOpening, {}},
    {kEmptyItalicRowClosing, "Famille", kValueOpening, {}},
    {kEmptyItalicClosing, "Synonyme(s)", kPlainValueOpening, {}},
    {kSynonymClosing, "Taille", kValueOpening, {}},
    {kEmptyItalicRowClosing, "Origine", kValueOpening, {}},
    {kEmptyItalicRowClosing, "Temp&eacute;rature", kValueOpening, {}},
    {kEmptyItalicRowClosing, "pH&nbsp;", kValueOpening, {}},
    {kEmptyItalicRowClosing, "Duret&eacute;&nbsp", kValueOpening, {}},
    {kEmptyItalicRowClosing, "Zone de vie", kValueOpening, {}},
    {kEmptyItalicRowClosing, "Longueur min. de l'aquarium", kValueOpening, {}},
    {kEmptyItalicRowClosing, "Nourriture", kValueOpening, {}},
    {kEmptyItalicRowClosing, "Description", kValueOpening, {}},
    {kEmptyItalicRowClosing, "Esp&eacute;rance de vie", kValueOpening, {}},
    {kEmptyItalicRowClosing, "Comportement", kValueOpening, {}},
    {kEmptyItalicRowClosing, "Reproduction", kValueOpening, {}},
    {kEmptyItalicRowClosing, "Dimorphisme", kValueOpening, {}},
}};
static_assert(kCardRowTails.size() + 1 == kCardTextCount, "the last field has the difficulty tail");
static_assert(kCardHead.size() + 1 + kCardTextCount + 1 == kCardLineCount,
              "head, picture row, one line per field, difficulty row");

// After the last field's text: the difficulty label and the opening of its cell.
constexpr std::string_view kLastCardRowTail =
    R"(&nbsp;<I></I></SPAN></TD></TR><TR CLASS="FicherHeader"><TD VALIGN="MIDDLE" ALIGN="RIGHT" NOWRAP><SPAN CLASS="FicheHeaderBig"><b>Difficult&eacute;</b></SPAN></TD><TD VALIGN="MIDDLE" ALIGN="LEFT"><TABLE CELLSPACING="0" CELLPADDING="0"><TR><TD><SPAN CLASS="FicheHeaderSmall">)";

// Each input of the difficulty row: the opening, its digit, the closing quote,
// its ending, then "&nbsp;", the digit and "&nbsp;" again.
constexpr std::string_view kInputOpening = R"(<INPUT TYPE="RADIO" NAME="vote_value" VALUE=")";
constexpr std::string_view kSpace = "&nbsp;";
using InputEndings = std::array<std::string_view, 5>;

// The default row marks 3 like row 3 but keeps the blank of its first input.
constexpr InputEndings kDefaultRowEndings = {" >", ">", " CHECKED>", ">", ">"};
constexpr std::array<InputEndings, 5> kDifficultyRowEndings = {{
    {" CHECKED>", ">", " >", ">", ">"},
    {">", " CHECKED>", " >", ">", ">"},
    {">", ">", " CHECKED>", ">", ">"},
    {">", ">", " >", " CHECKED>", ">"},
    {">", ">", " >", ">", " CHECKED>"},
}};

constexpr std::string_view kCardFooter =
    R"(</TD></TR></TABLE></TD></TR></TABLE></TABLE></FORM></TR><TR></TR><TR CLASS="FicheHeader"><TD ALIGN="RIGHT"></TD></TR><TR></p></body>)";

std::string DifficultyRow(int firstSelectedIndex) {
  const bool selected = firstSelectedIndex >= 0 && firstSelectedIndex < int(kDifficultyRowEndings.size());
  const InputEndings& endings = selected ? kDifficultyRowEndings[firstSelectedIndex] : kDefaultRowEndings;
  std::string row;
  for (std::size_t input = 0; input < endings.size(); ++input) {
    const char digit = char('1' + input);
    row.append(kInputOpening).append(1, digit).append(1, '"').append(endings[input]);
    row.append(kSpace).append(1, digit).append(kSpace);
  }
  return row;
}

std::string FieldLine(const std::string& text, const CardRowTail& tail) {
  std::string line = text;
  line.append(tail.closing).append(kLabelOpening).append(tail.label);
  line.append(tail.valueOpening).append(tail.valueStart);
  return line;
}

}  // namespace

std::string CardName(const std::string& fishName) {
  return fishName.empty() ? "stupide.html" : fishName + ".html";
}

std::string PictureReference(const std::string& fliename) {
  return fliename.empty() ? "./imagedupoisson.jpg" : "./" + fliename;
}

bool IsAcceptableCardName(const std::string& cardName) {
  return cardName.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

CardLines HtmlCardLines(const CardTexts& texts, const std::string& pictureReference, int firstSelectedIndex) {
  CardLines lines;
  auto line = lines.begin();
  for (std::string_view head : kCardHead) *line++ = head;
  *line++ = std::string(kImageRowOpening).append(pictureReference).append(kImageRowClosing);
  for (std::size_t field = 0; field < kCardRowTails.size(); ++field) {
    *line++ = FieldLine(texts[field], kCardRowTails[field]);
  }
  *line++ = texts.back() + std::string(kLastCardRowTail);
  *line++ = DifficultyRow(firstSelectedIndex).append(kCardFooter);
  return lines;
}

std::string HtmlCard(const CardTexts& texts, const std::string& pictureReference, int firstSelectedIndex) {
  const CardLines lines = HtmlCardLines(texts, pictureReference, firstSelectedIndex);
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  std::string card;
  card.reserve(size);
  for (const std::string& line : lines) card.append(line).append(1, '\n');
  return card;
}

}  // namespace quorvane
