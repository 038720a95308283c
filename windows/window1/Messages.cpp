/*
 * Words the messages for a file that could not be written or read, each with the path and a
 * reason. ReasonOf looks first at the error's kind, then for its number in a table, and falls back
 * on the error's own text.
 */
#include "windows/window1/Messages.h"

#include <cerrno>
#include <utility>

namespace quorvane {
namespace {

// The reasons that users meet, in their words; any other keeps the system's.
constexpr std::pair<int, const char*> kReasons[] = {
    {ENOSPC, "il n'y a plus de place sur le disque"},
    {EDQUOT, "il n'y a plus de place sur le disque"},
    {EACCES, "permission refusée"},
    {EPERM, "permission refusée"},
    {EROFS, "le système de fichiers est en lecture seule"},
    {ENAMETOOLONG, "le nom est trop long"},
    {ENOENT, "fichier ou dossier introuvable"},
    {ENOTDIR, "un élément du chemin n'est pas un dossier"},
    {EISDIR, "c'est un dossier"},
};

}  // namespace

std::string ReasonOf(const kv::FileError& error) {
  if (error.kind == kv::FileError::Kind::NotARegularFile) return "ce n'est pas un fichier ordinaire";
  for (const auto& [number, reason] : kReasons)
    if (error.number == number) return reason;
  return error.text;
}

// The closing sentence speaks for the caller: use this only where a failed write leaves the
// earlier file as it was.
std::string CannotWrite(const kv::FolderItem& file, const kv::FileError& error) {
  return "Impossible d'écrire le fichier « " + file.Path().string() + " » : " + ReasonOf(error) +
         ". Aucun fichier n'a été modifié.";
}

// This one fits only callers that have not yet set a field.
std::string CannotRead(const kv::FolderItem& file, const kv::FileError& error) {
  return "Impossible de lire le fichier « " + file.Path().string() + " » : " + ReasonOf(error) +
         ". Aucun champ n'a été modifié.";
}

}  // namespace quorvane
