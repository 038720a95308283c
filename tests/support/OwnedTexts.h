#pragma once

#include <optional>

#include "card/CardTexts.h"

namespace quorvane::test {

// Texts cut out of a file, kept beyond it.
inline CardTexts Owned(const CardTextViews& views) {
  CardTexts texts;
  for (std::size_t i = 0; i < kCardTextCount; ++i) texts[i] = views[i];
  return texts;
}
inline std::optional<CardTexts> Owned(const std::optional<CardTextViews>& views) {
  if (!views) return std::nullopt;
  return Owned(*views);
}

}  // namespace quorvane::test
