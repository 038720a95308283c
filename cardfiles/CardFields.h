#pragma once

#include <array>
#include <string>

namespace quorvane {

// The card's twenty texts, always in this order: the parameters file, the HTML
// card and the importer all rely on it.
inline constexpr std::array<const char*, 20> CardFields = {
    "np", "ns",  "nf", "nd",        "dscp",       "fam",  "syn", "tp",   "orig",  "temp",
    "ph", "dur", "zv", "taillaqua", "nourriture", "desc", "vie", "comp", "repro", "dip"};

using CardTexts = std::array<std::string, CardFields.size()>;

}  // namespace quorvane
