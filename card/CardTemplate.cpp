#include "card/CardTemplate.h"

namespace quorvane::card_template {

namespace {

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

// One entry straddles two rows: closing belongs to the field whose index it has, the other three
// members to the field after it.
struct LabelledTail {
  std::string_view closing;
  std::string_view label;
  std::string_view valueOpening;
  // Markup put just before the value; the italic opened in entry 0 is closed by kItalicClosing in
  // entry 1.
  std::string_view valueStart;
};

// There are 19 entries for 20 fields, since the image row holds the first label and the last field
// has no next field to label.
constexpr std::array<LabelledTail, kCardTextCount - 1> kLabelledTails = {{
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

// After the last field's text: the difficulty label and the opening of its cell.
constexpr std::string_view kDifficultyTail =
    R"(&nbsp;<I></I></SPAN></TD></TR><TR CLASS="FicherHeader"><TD VALIGN="MIDDLE" ALIGN="RIGHT" NOWRAP><SPAN CLASS="FicheHeaderBig"><b>Difficult&eacute;</b></SPAN></TD><TD VALIGN="MIDDLE" ALIGN="LEFT"><TABLE CELLSPACING="0" CELLPADDING="0"><TR><TD><SPAN CLASS="FicheHeaderSmall">)";

}  // namespace

std::string_view RowTail(std::size_t field) {
  // Put together once: the writer and the importer take them for every card.
  static const std::array<std::string, kCardTextCount - 1> kTails = [] {
    std::array<std::string, kCardTextCount - 1> tails;
    for (std::size_t i = 0; i < tails.size(); ++i) {
      const LabelledTail& tail = kLabelledTails[i];
      tails[i].append(tail.closing).append(kLabelOpening).append(tail.label);
      tails[i].append(tail.valueOpening).append(tail.valueStart);
    }
    return tails;
  }();
  if (field == kTails.size()) return kDifficultyTail;
  return kTails.at(field);
}

}  // namespace quorvane::card_template
