#include "card/HtmlCard.h"

#include <string_view>

#include "card/CardTemplate.h"
#include "card/FileSize.h"

namespace quorvane {

namespace {

namespace tpl = card_template;

// HtmlCardLines writes through an iterator without a bounds check, so this sum, 7 + 1 + 20 + 1 =
// 29, must match the array.
static_assert(tpl::kHead.size() + 1 + kCardTextCount + 1 == kCardLineCount,
              "head, picture row, one line per field, difficulty row");

// The default row, then the rows of the five difficulties.
const std::string& DifficultyRow(int firstSelectedIndex) {
  static const std::array<std::string, 6> kRows = [] {
    std::array<std::string, 6> rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      const tpl::InputEndings& endings = r == 0 ? tpl::kDefaultRowEndings : tpl::kDifficultyRowEndings[r - 1];
      for (std::size_t input = 0; input < endings.size(); ++input) {
        const char digit = char('1' + input);
        rows[r].append(tpl::kInputOpening).append(1, digit).append(1, '"').append(endings[input]);
        rows[r].append(tpl::kSpace).append(1, digit).append(tpl::kSpace);
      }
    }
    return rows;
  }();
  const bool selected =
      firstSelectedIndex >= 0 && firstSelectedIndex < int(tpl::kDifficultyRowEndings.size());
  return kRows[selected ? firstSelectedIndex + 1 : 0];
}

constexpr std::string_view kLineEnd(&kCardLineEnd, 1);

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

std::vector<std::string_view> HtmlCardPieces(const CardTexts& texts, const std::string& pictureReference,
                                             int firstSelectedIndex) {
  std::vector<std::string_view> pieces;
  pieces.reserve(2 * tpl::kHead.size() + 4 + 3 * texts.size() + 3);
  for (std::string_view head : tpl::kHead) pieces.insert(pieces.end(), {head, kLineEnd});
  pieces.insert(pieces.end(), {tpl::kImageRowOpening, pictureReference, tpl::kImageRowClosing, kLineEnd});
  for (std::size_t field = 0; field < texts.size(); ++field)
    pieces.insert(pieces.end(), {texts[field], tpl::RowTail(field), kLineEnd});
  pieces.insert(pieces.end(), {DifficultyRow(firstSelectedIndex), tpl::kFooter, kLineEnd});
  return pieces;
}

CardLines HtmlCardLines(const CardTexts& texts, const std::string& pictureReference, int firstSelectedIndex) {
  CardLines lines;
  auto line = lines.begin();
  for (std::string_view piece : HtmlCardPieces(texts, pictureReference, firstSelectedIndex)) {
    if (piece.data() == kLineEnd.data())
      ++line;
    else
      line->append(piece);
  }
  return lines;
}

std::string HtmlCard(const CardTexts& texts, const std::string& pictureReference, int firstSelectedIndex) {
  return Joined(HtmlCardPieces(texts, pictureReference, firstSelectedIndex));
}

}  // namespace quorvane
