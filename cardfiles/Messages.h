#pragma once

#include <string>

#include "kv/Files.h"

namespace quorvane {

// The failure to write or read a file, named with the system's reason.
inline std::string CannotWrite(const kv::FolderItem& file, const std::string& reason) {
  return "Impossible d'écrire le fichier « " + file.Path().string() + " » : " + reason +
         ". Aucun fichier n'a été modifié.";
}

inline std::string CannotRead(const kv::FolderItem& file, const std::string& reason) {
  return "Impossible de lire le fichier « " + file.Path().string() + " » : " + reason +
         ". Aucun champ n'a été modifié.";
}

}  // namespace quorvane
