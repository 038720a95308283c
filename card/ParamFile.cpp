/*
 * Names, writes and parses the parameters file, one text per line. ParamFileContent and
 * ParseParamFile depend on the same field order, and a line feed within a text comes back as a
 * carriage return.
 */
#include "card/ParamFile.h"

#include <algorithm>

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

std::string ParamFileContent(const CardTexts& texts) {
  std::size_t size = 0;
  for (const std::string& text : texts) size += text.size() + 1;
  std::string content;
  content.reserve(size);
  for (const std::string& text : texts) {
    const std::size_t start = content.size();
    content.append(text);
    std::replace(content.begin() + start, content.end(), '\n', '\r');
    content.append(1, '\n');
  }
  return content;
}

CardTexts ParseParamFile(std::string_view content) {
  CardTexts texts;
  for (std::string& text : texts) {
    // Without a line feed find gives npos; both min calls keep the cut within content, so once it
    // is used up the remaining texts come out empty.
    const std::size_t end = std::min(content.find('\n'), content.size());
    text = content.substr(0, end);
    content.remove_prefix(std::min(end + 1, content.size()));
  }
  return texts;
}

}  // namespace quorvane
