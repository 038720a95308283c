/*
 * Writes a card as HTML by laying the texts between the template's pieces. HtmlCardLines fills the
 * lines in the order head, picture row, fields, difficulty row, and HtmlCard joins them with a
 * line end after each. The texts are copied unchanged, so the importer can return them exactly.
 */
#include "card/HtmlCard.h"

#include <string_view>

#include "card/CardTemplate.h"

namespace quorvane {

namespace {

namespace tpl = card_template;

// HtmlCardLines writes through an iterator without a bounds check, so this sum, 7 + 1 + 20 + 1 =
// 29, must match the array.
static_assert(tpl::kHead.size() + 1 + kCardTextCount + 1 == kCardLineCount,
              "head, picture row, one line per field, difficulty row");

std::string DifficultyRow(int firstSelectedIndex) {
  // Index 2 selects the third row, which checks digit 3; -1 or 5 falls back to the default row,
  // which also checks 3.
  const bool selected =
      firstSelectedIndex >= 0 && firstSelectedIndex < int(tpl::kDifficultyRowEndings.size());
  const tpl::InputEndings& endings =
      selected ? tpl::kDifficultyRowEndings[firstSelectedIndex] : tpl::kDefaultRowEndings;
  std::string row;
  for (std::size_t input = 0; input < endings.size(); ++input) {
    const char digit = char('1' + input);
    row.append(tpl::kInputOpening).append(1, digit).append(1, '"').append(endings[input]);
    row.append(tpl::kSpace).append(1, digit).append(tpl::kSpace);
  }
  return row;
}

}  // namespace

std::string CardName(const std::string& fishName) {
  return fishName.empty() ? "stupide.html" : fishName + ".html";
}

std::string PictureReference(const std::string& fliename) {
  return fliename.empty() ? "./imagedupoisson.jpg" : "./" + fliename;
}

bool IsAcceptableCardName(const std::string& cardName) {
  // The length 2 is given because a view made from the bare literal would stop at the NUL and
  // search for the slash alone.
  return cardName.find_first_of(std::string_view("/\0", 2)) == std::string::npos;
}

CardLines HtmlCardLines(const CardTexts& texts, const std::string& pictureReference, int firstSelectedIndex) {
  CardLines lines;
  auto line = lines.begin();
  for (std::string_view head : tpl::kHead) *line++ = head;
  *line++ = std::string(tpl::kImageRowOpening).append(pictureReference).append(tpl::kImageRowClosing);
  for (std::size_t field = 0; field < texts.size(); ++field) *line++ = texts[field] + tpl::RowTail(field);
  *line++ = DifficultyRow(firstSelectedIndex).append(tpl::kFooter);
  return lines;
}

std::string HtmlCard(const CardTexts& texts, const std::string& pictureReference, int firstSelectedIndex) {
  const CardLines lines = HtmlCardLines(texts, pictureReference, firstSelectedIndex);
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  std::string card;
  card.reserve(size);
  for (const std::string& line : lines) card.append(line).append(1, kCardLineEnd);
  return card;
}

}  // namespace quorvane
