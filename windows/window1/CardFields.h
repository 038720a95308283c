#pragma once

#include <array>

#include "card/CardTexts.h"

namespace quorvane {

// The edit fields of the main window that hold the card's twenty texts, in
// the card's order.
inline constexpr std::array<const char*, kCardTextCount> CardFields = {
    "np", "ns",  "nf", "nd",        "dscp",       "fam",  "syn", "tp",   "orig",  "temp",
    "ph", "dur", "zv", "taillaqua", "nourriture", "desc", "vie", "comp", "repro", "dip"};

// The same fields as the window's labels name them.
inline constexpr std::array<const char*, kCardTextCount> CardFieldLabels = {"Nom du poisson",
                                                                            "Nom scientifique",
                                                                            "Nom commun français",
                                                                            "Nom commun allemand",
                                                                            "Descripteur",
                                                                            "Famille",
                                                                            "Synonyme(s)",
                                                                            "Taille",
                                                                            "Origine",
                                                                            "Température",
                                                                            "pH",
                                                                            "Dureté",
                                                                            "Zone de vie",
                                                                            "Taille min. de l'aquarium",
                                                                            "Nourriture",
                                                                            "Description",
                                                                            "Espérance de vie",
                                                                            "Comportement",
                                                                            "Reproduction",
                                                                            "Dimorphisme"};

}  // namespace quorvane
