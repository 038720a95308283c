#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "card/CardTexts.h"

namespace quorvane {

// The HTML page of one card: head, picture row, one line per field (the field's
// text first, so the importer finds each text right after a line end), then the
// difficulty row and the footer.
inline constexpr std::size_t kCardLineCount = 29;
// What ends every line of the cards that the program writes.
inline constexpr char kCardLineEnd = '\n';
using CardLines = std::array<std::string, kCardLineCount>;

// firstSelectedIndex for a card on which no difficulty button is selected.
inline constexpr int kNoDifficultySelected = -1;

// File name of the card: the fish's name plus ".html", or "stupide.html".
std::string CardName(const std::string& fishName);

// The picture as the card refers to it, relative to the card's folder.
std::string PictureReference(const std::string& fliename);

// False for a name that would place the card outside the program's folder or
// that no file system takes (a path separator or a NUL byte).
bool IsAcceptableCardName(const std::string& cardName);

// The whole file as pieces to write one after the other: views into the
// template, texts and pictureReference, which must outlive them.
// firstSelectedIndex is the index (0 to 4) of the first selected difficulty
// button; any other value stands for no selection and gives the default row.
std::vector<std::string_view> HtmlCardPieces(const CardTexts& texts, const std::string& pictureReference,
                                             int firstSelectedIndex);

// The 29 lines without their terminators.
CardLines HtmlCardLines(const CardTexts& texts, const std::string& pictureReference, int firstSelectedIndex);

// The whole file: the pieces put together, every line followed by a line feed.
std::string HtmlCard(const CardTexts& texts, const std::string& pictureReference, int firstSelectedIndex);

}  // namespace quorvane
