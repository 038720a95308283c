/*
 * Supplies the tests with ready card texts, either the editor's opening ones or numbered ones, and
 * with the bytes of a file below QUORVANE_FIXTURES.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "card/CardTexts.h"
#include "tests/support/OwnedTexts.h"

namespace quorvane::test {

// The texts that the twenty fields show when the editor opens.
inline CardTexts DefaultTexts() {
  return {
      "Titre de la fiche",
      "Genre et espèce",
      "Si connu",
      "Falls bekannt",
      "Qui a décrit ce poisson?",
      "par exemple: cichlidae",
      "Anciens noms tombés en synonymie",
      "Taille maximale adulte",
      "Pays ou région(s) d'origine",
      "Plage de températures",
      "Type d'eau",
      "GH, dure, douce...",
      "Poisson de fond, de surface, aimant la végétation ou la mangeant...",
      "longueur en cm",
      "omnivore, carnivore, alguivore, sec, congelé",
      "A quoi ressemble ce poisson?",
      "Nombre d'années",
      "Est-il social, territorial, incompatibilités...",
      "Facile, difficile, vivipare...",
      "Comment différencier mâles et femelles...  Détails scabreux autorisés!",
  };
}

// Texts that tell the fields apart: "texte 1" to "texte 20".
inline CardTexts NumberedTexts() {
  CardTexts texts;
  // The index starts at 0 and the wording at 1, so texts[0] is "texte 1".
  for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = "texte " + std::to_string(i + 1);
  return texts;
}

inline std::string ReadFixture(const std::string& name) {
  // Binary mode keeps line ends as they are on disk, which byte-for-byte comparisons need. A file
  // that cannot be opened comes back as an empty string, with no error raised here.
  std::ifstream in(std::string(QUORVANE_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace quorvane::test
