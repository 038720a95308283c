#include "card/HtmlCardImport.h"

#include <string>

#include "card/CardTemplate.h"
#include "kv/Strings.h"

namespace quorvane {

namespace tpl = card_template;

bool HasCardSignature(std::string_view text) { return kv::Right(kv::Left(text, 125), 8) == "Quorvane"; }

std::optional<CardTextViews> ReadHtmlCardTexts(std::string_view card) {
  const std::string_view opening = tpl::kHead.front();
  if (!card.starts_with(opening) || card.size() == opening.size()) return std::nullopt;
  const char lineEnd = card[opening.size()];

  // A text runs from the end of the line that holds its label, which the tail
  // of the text before it ends, up to its own tail and line end. Each search
  // starts where the last one stopped, so a text may hold any piece of the
  // template, line ends included, but its own tail followed by a line end.
  std::size_t start = card.find(tpl::kImageRowOpening);
  const std::string labelLineEnd = std::string(tpl::kImageRowClosing) + lineEnd;
  if (start == std::string_view::npos || (start = card.find(labelLineEnd, start)) == std::string_view::npos)
    return std::nullopt;
  start += labelLineEnd.size();
  CardTextViews texts;
  for (std::size_t field = 0; field < texts.size(); ++field) {
    const std::string tail = std::string(tpl::RowTail(field)) + lineEnd;
    const std::size_t end = card.find(tail, start);
    if (end == std::string_view::npos) return std::nullopt;
    texts[field] = card.substr(start, end - start);
    start = end + tail.size();
  }
  return texts;
}

}  // namespace quorvane
