#include "windows/window1/Messages.h"

#include <cerrno>

namespace quorvane {

std::string ReasonOf(const kv::FileError& error) {
  if (error.number == EISDIR) return "c'est un dossier";
  return error.text;
}

std::string CannotWrite(const kv::FolderItem& file, const kv::FileError& error) {
  return "Impossible d'écrire le fichier « " + file.Path().string() + " » : " + ReasonOf(error) +
         ". Aucun fichier n'a été modifié.";
}

std::string CannotRead(const kv::FolderItem& file, const kv::FileError& error) {
  return "Impossible de lire le fichier « " + file.Path().string() + " » : " + ReasonOf(error) +
         ". Aucun champ n'a été modifié.";
}

}  // namespace quorvane
