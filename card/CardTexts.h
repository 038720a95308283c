#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quorvane {

// The card's twenty texts, always in one order: the fish's name, scientific
// name, French and German common names, describer, family, synonyms, size,
// origin, temperature, pH, hardness, living zone, minimum tank length, food,
// description, life expectancy, behaviour, reproduction, dimorphism. The
// parameters file, the HTML card and the importer all rely on it.
inline constexpr std::size_t kCardTextCount = 20;
using CardTexts = std::array<std::string, kCardTextCount>;
// The texts as they stand in a file's text, which must outlive them: a file
// read is cut into its texts without copying them.
using CardTextViews = std::array<std::string_view, kCardTextCount>;

inline CardTextViews ViewsOf(const CardTexts& texts) {
  CardTextViews views;
  for (std::size_t i = 0; i < kCardTextCount; ++i) views[i] = texts[i];
  return views;
}

}  // namespace quorvane
