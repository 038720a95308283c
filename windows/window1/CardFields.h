#pragma once

#include <array>

#include "card/CardTexts.h"

namespace quorvane {

// The edit fields of the main window that hold the card's twenty texts, in
// the card's order.
inline constexpr std::array<const char*, kCardTextCount> CardFields = {
    "np", "ns",  "nf", "nd",        "dscp",       "fam",  "syn", "tp",   "orig",  "temp",
    "ph", "dur", "zv", "taillaqua", "nourriture", "desc", "vie", "comp", "repro", "dip"};

}  // namespace quorvane
