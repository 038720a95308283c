#include "card/ParamFile.h"

#include <algorithm>

#include "card/FileSize.h"
#include "kv/Strings.h"

namespace quorvane {

namespace {
constexpr std::string_view kExtension = ".sav";
}  // namespace

std::string ParamFileName(const std::string& chosenName) {
  const std::string withExtension = chosenName + std::string(kExtension);
  // The added extension guarantees a match, and the dot's 1-based position is also the byte count
  // that keeps it: "a.sav" becomes "a.sav.sav", position 2, then "a." plus "sav".
  return kv::LeftB(withExtension, kv::InStrB(withExtension, kExtension)) + "sav";
}

bool IsParamFileName(const std::string& name) { return kv::InStrB(name, kExtension) != 0; }

std::vector<std::string_view> ParamFilePieces(const CardTexts& texts) {
  std::vector<std::string_view> pieces;
  pieces.reserve(2 * texts.size());
  for (std::string_view text : texts) {
    // A line feed inside a text would end its line early: it is written as
    // the carriage return that stands for a line break in the fields.
    for (std::size_t feed; (feed = text.find('\n')) != std::string_view::npos; text.remove_prefix(feed + 1)) {
      pieces.push_back(text.substr(0, feed));
      pieces.push_back("\r");
    }
    pieces.push_back(text);
    pieces.push_back("\n");
  }
  return pieces;
}

std::string ParamFileContent(const CardTexts& texts) { return Joined(ParamFilePieces(texts)); }

CardTextViews ParseParamFile(std::string_view content) {
  CardTextViews texts;
  for (std::string_view& text : texts) {
    const std::size_t end = std::min(content.find('\n'), content.size());
    text = content.substr(0, end);
    content.remove_prefix(std::min(end + 1, content.size()));
  }
  return texts;
}

}  // namespace quorvane
