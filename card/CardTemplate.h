#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "card/CardTexts.h"

// The HTML card's template, piece for piece: the writer puts the pieces
// together and the importer finds the texts between them, so every character
// here is part of the card's format.
namespace quorvane::card_template {

inline constexpr std::array<std::string_view, 7> kHead = {
    "<html>",
    "<body>",
    R"(<meta http-equiv = "content-type" content = "text/html; charset=UTF-8">)",
    "<!--################Created by Quorvane###############-->",
    "<!--################ Debut du contenu ################-->",
    "<!--##################################################-->",
    "",
};

// The picture row: the picture reference stands between these two pieces, and
// the label of the first text ends the line.
inline constexpr std::string_view kImageRowOpening =
    R"(<TABLE BORDER="1" CELLPADDING="2" CELLSPACING="1" WIDTH="100%" VALIGN="MIDDLE"><TR><TD></I></font><IMG SRC=)";
inline constexpr std::string_view kImageRowClosing =
    R"( WIDTH="396" HEIGHT="300" BORDER="0" ALIGN="CENTER" VALIGN="MIDDLE"><font size=7>&nbsp;<b>Poisson :</b> <I>)";

// What follows the text of a field (0 to 19) on its line: the closing piece of
// its row, then the label of the next field and the opening of that field's
// value; the last field's tail opens the difficulty instead. No two are alike.
std::string_view RowTail(std::size_t field);

// Each input of the difficulty row: the opening, its digit, the closing quote,
// its ending, then "&nbsp;", the digit and "&nbsp;" again.
inline constexpr std::string_view kInputOpening = R"(<INPUT TYPE="RADIO" NAME="vote_value" VALUE=")";
inline constexpr std::string_view kSpace = "&nbsp;";
using InputEndings = std::array<std::string_view, 5>;

// The default row marks 3 like row 3 but keeps the blank of its first input.
inline constexpr InputEndings kDefaultRowEndings = {" >", ">", " CHECKED>", ">", ">"};
inline constexpr std::array<InputEndings, 5> kDifficultyRowEndings = {{
    {" CHECKED>", ">", " >", ">", ">"},
    {">", " CHECKED>", " >", ">", ">"},
    {">", ">", " CHECKED>", ">", ">"},
    {">", ">", " >", " CHECKED>", ">"},
    {">", ">", " >", ">", " CHECKED>"},
}};

inline constexpr std::string_view kFooter =
    R"(</TD></TR></TABLE></TD></TR></TABLE></TABLE></FORM></TR><TR></TR><TR CLASS="FicheHeader"><TD ALIGN="RIGHT"></TD></TR><TR></p></body>)";

}  // namespace quorvane::card_template
