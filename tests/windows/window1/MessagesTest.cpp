// The program's own messages about files are French, whatever the system
// says, and follow French typography.
#include "windows/window1/Messages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace quorvane::testing {
namespace {

constexpr const char* kNoBreak = "\u00A0";

// Every error number that the system knows gets French words, never the
// system's English, and one that it does not know gets French too.
TEST(Messages, WordEveryErrorNumberInFrench) {
  for (int number = 0; number < 200; ++number) {
    SCOPED_TRACE(number);
    const std::string reason = ReasonOf({kv::FileError::Kind::System, number});
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(reason.find(std::strerror(number)), std::string::npos);
    EXPECT_EQ(reason.find("Unknown error"), std::string::npos);
  }
  EXPECT_EQ(ReasonOf({kv::FileError::Kind::System, EIO}),
            "erreur d'entrée-sortie sur le disque ou sur le fichier");
  EXPECT_EQ(ReasonOf({kv::FileError::Kind::System, EINVAL}),
            "ce fichier ne se lit ni ne s'écrit comme un fichier ordinaire");
  EXPECT_EQ(ReasonOf({kv::FileError::Kind::System, 4000}), "le système a refusé (erreur n°\u00A04000)");
}

// No line breaks right after « or before », ":", "?" or "!".
TEST(Messages, KeepFrenchTypography) {
  const kv::FolderItem file("/dossier/Betta splendens.html");
  const std::vector<std::string> messages = {
      CannotWrite(file, {kv::FileError::Kind::System, ENOSPC}),
      CannotRead(file, {kv::FileError::Kind::NotARegularFile, 0}),
      CannotRead(file, {kv::FileError::Kind::TooLarge, 0}),
      CannotWrite(file, {kv::FileError::Kind::Link, 0}),
      TooLargeToWrite(file),
      TextTooLong(file, 2),
      NotWholeCard(file),
      UnacceptableCardName("a/b.html"),
  };
  for (const std::string& message : messages) {
    SCOPED_TRACE(message);
    for (const char* plain : {"« ", " »", " :", " ?", " !"})
      EXPECT_EQ(message.find(plain), std::string::npos);
    EXPECT_NE(message.find(std::string("«") + kNoBreak), std::string::npos);
    EXPECT_NE(message.find(std::string(kNoBreak) + ":"), std::string::npos);
  }
  EXPECT_EQ(
      TextTooLong(file, 2),
      "Impossible de lire le fichier «\u00A0/dossier/Betta splendens.html\u00A0»\u00A0: le texte du champ "
      "«\u00A0Nom commun français\u00A0» a plus de 65\u00A0536 caractères, la longueur la plus grande d'un "
      "champ d'une seule ligne. Aucun champ n'a été modifié.");
}

}  // namespace
}  // namespace quorvane::testing
