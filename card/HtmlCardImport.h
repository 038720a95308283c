#pragma once

#include <optional>
#include <string_view>

#include "card/CardTexts.h"

namespace quorvane {

// Whether a file's text bears the program's name where the identifying comment
// of a card puts it: the last 8 of its first 125 characters (of all of them in
// a shorter text) read "Quorvane", letter case included.
bool HasCardSignature(std::string_view text);

// The twenty texts of an HTML card, each exactly as the writer put it in:
// from the line end after its label to its own row's tail. The line end is the
// card's own character, the one after "<html>". Nothing when the twenty texts
// cannot all be found, so that a damaged card never yields fragments. The
// texts are views into card.
std::optional<CardTextViews> ReadHtmlCardTexts(std::string_view card);

}  // namespace quorvane
