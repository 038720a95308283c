#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace quorvane {

// The card's twenty texts, always in one order: the fish's name, scientific
// name, French and German common names, describer, family, synonyms, size,
// origin, temperature, pH, hardness, living zone, minimum tank length, food,
// description, life expectancy, behaviour, reproduction, dimorphism. The
// parameters file, the HTML card and the importer all rely on it.
inline constexpr std::size_t kCardTextCount = 20;
using CardTexts = std::array<std::string, kCardTextCount>;

}  // namespace quorvane
