#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "card/CardTexts.h"

namespace quorvane {

// The parameters file's name for the name chosen in the save dialog: the name
// up to and including its first ".sav", or the name plus ".sav".
std::string ParamFileName(const std::string& chosenName);

// Whether "Lire" takes a file of this name: the name holds ".sav" somewhere.
bool IsParamFileName(const std::string& name);

// The twenty texts, one line each, each line ended by a line feed, as pieces
// to write one after the other; they are views into texts. Line breaks of the
// multi-line fields are carriage returns and stay inside their line; a line
// feed inside a text is written as a carriage return so that it cannot shift
// the later fields.
std::vector<std::string_view> ParamFilePieces(const CardTexts& texts);
// The same pieces put together.
std::string ParamFileContent(const CardTexts& texts);

// The first twenty lines of content, each without its line feed; a carriage
// return is content. Lines missing at the end give empty texts; lines after the
// twentieth are ignored.
CardTextViews ParseParamFile(std::string_view content);

}  // namespace quorvane
