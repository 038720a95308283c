/*
 * Turns failed card reads and writes, and refused card names, into French sentences; it only
 * builds the strings, and the window commands show them. Most messages go through Failure, which
 * joins the action, the quoted path, the reason and what was left unchanged. For system errors
 * ReasonOf picks the reason, first by the kind of error and then by looking its number up in
 * kReasons. NotWholeCard and UnacceptableCardName put their own sentences together from the same
 * quoting helpers.
 */
#include "windows/window1/Messages.h"

#include <cerrno>
#include <utility>

#include "card/FileSize.h"
#include "kv/Controls.h"
#include "windows/window1/CardFields.h"

namespace quorvane {
namespace {

// French typography: no line may break inside « » or before the colon.
constexpr const char* kNoBreak = "\u00A0";

// What the system gave as the reason, in the user's words. Every number that
// opening, reading, writing, flushing or renaming a file can give on this
// system is here; any other still gets a French sentence.
constexpr std::pair<int, const char*> kReasons[] = {
    {ENOSPC, "il n'y a plus de place sur le disque"},
    {EDQUOT, "le quota d'espace disque est atteint"},
    {EFBIG, "le fichier serait trop grand pour ce système de fichiers"},
    {EACCES, "permission refusée"},
    {EPERM, "opération non permise"},
    {EROFS, "le système de fichiers est en lecture seule"},
    {ETXTBSY, "le fichier est en cours d'utilisation par un programme"},
    {EBUSY, "le fichier ou le périphérique est occupé"},
    {ENAMETOOLONG, "le nom est trop long"},
    {ENOENT, "fichier ou dossier introuvable"},
    {ENOTDIR, "un élément du chemin n'est pas un dossier"},
    {EISDIR, "c'est un dossier"},
    {ELOOP, "trop de liens symboliques à suivre"},
    {EEXIST, "le fichier existe déjà"},
    {EXDEV, "le fichier ne peut pas passer d'un système de fichiers à un autre"},
    {EMLINK, "trop de liens vers ce fichier"},
    {ENOTEMPTY, "le dossier n'est pas vide"},
    {EIO, "erreur d'entrée-sortie sur le disque ou sur le fichier"},
    {EINVAL, "ce fichier ne se lit ni ne s'écrit comme un fichier ordinaire"},
    {ENXIO, "le périphérique est absent"},
    {ENODEV, "le périphérique ne permet pas cette opération"},
    {ENOMEDIUM, "aucun support n'est inséré"},
    {EMEDIUMTYPE, "le type du support ne convient pas"},
    {ESPIPE, "ce fichier ne se lit que d'un bout à l'autre"},
    {EOVERFLOW, "le fichier est trop grand pour être lu"},
    {EMFILE, "trop de fichiers sont ouverts par Quorvane"},
    {ENFILE, "trop de fichiers sont ouverts sur le système"},
    {ENOMEM, "la mémoire est insuffisante"},
    {ENOBUFS, "la mémoire du système est insuffisante"},
    {EAGAIN, "le fichier n'est pas disponible pour le moment"},
    {EINTR, "l'opération a été interrompue"},
    {ECANCELED, "l'opération a été annulée"},
    {ETIMEDOUT, "le délai d'attente est dépassé"},
    {EFAULT, "adresse mémoire invalide"},
    {EBADF, "le fichier n'est plus ouvert"},
    {ENOLCK, "aucun verrou n'est disponible"},
    {EDEADLK, "le fichier est verrouillé"},
    {EOPNOTSUPP, "le système de fichiers ne permet pas cette opération"},
    {ENOSYS, "le système ne permet pas cette opération"},
    {ENOTTY, "ce fichier ne permet pas cette opération"},
    {ESTALE, "le fichier partagé n'est plus accessible (il a été remplacé sur le serveur)"},
    {EREMOTEIO, "erreur d'entrée-sortie sur le serveur"},
    {ENOTCONN, "le serveur n'est plus connecté"},
    {ECONNRESET, "la connexion au serveur a été interrompue"},
    {ECONNREFUSED, "le serveur refuse la connexion"},
    {ECONNABORTED, "la connexion au serveur a été abandonnée"},
    {EHOSTDOWN, "le serveur est arrêté"},
    {EHOSTUNREACH, "le serveur est injoignable"},
    {ENETDOWN, "le réseau est arrêté"},
    {ENETUNREACH, "le réseau est injoignable"},
    {ENETRESET, "la connexion au réseau a été réinitialisée"},
    {ENOKEY, "la clé de chiffrement du fichier est absente"},
    {EKEYEXPIRED, "la clé de chiffrement du fichier a expiré"},
    {EKEYREVOKED, "la clé de chiffrement du fichier a été révoquée"},
    {EKEYREJECTED, "la clé de chiffrement du fichier a été refusée"},
    {EUCLEAN, "le système de fichiers est endommagé"},
    {EBADMSG, "les données du fichier sont endommagées"},
    {ENODATA, "aucune donnée n'est disponible"},
    {EILSEQ, "le nom contient des caractères que le système refuse"},
    {ERANGE, "une valeur dépasse ce que le système accepte"},
    {EPROTO, "erreur de protocole"},
    {ECOMM, "erreur de communication"},
    {ENOLINK, "le lien vers le serveur est rompu"},
};

// The view carries its length, so a null character inside a refused card name does not cut the
// text short here.
std::string Quoted(std::string_view text) {
  return std::string("«") + kNoBreak + std::string(text) + kNoBreak + "»";
}

// A count as French writes it: 65 536.
std::string Grouped(std::size_t count) {
  std::string digits = std::to_string(count);
  // Goes from right to left, so an insertion never shifts the digits still to be grouped, and the
  // separator's length in bytes does not matter. For 1234567, at is 7 and inserts at 4, then 4 and
  // inserts at 1, then 1 and stops: 1 234 567. The test at > 3 keeps 123 free of a leading
  // separator and the unsigned at from wrapping below zero.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, kNoBreak);
  return digits;
}

// The shift divides by 1 048 576 and drops the remainder, so 3 000 000 bytes read as 2 Mo; only a
// whole multiple is shown exactly.
std::string Megabytes(std::size_t bytes) { return Grouped(bytes >> 20) + kNoBreak + "Mo"; }

// The reason must be a fragment without a final full stop, which is added here, while outcome is a
// complete sentence. With "permission refusée" as the reason, the text after the path reads ":
// permission refusée. Aucun fichier n'a été modifié."
std::string Failure(const char* doing, const kv::FolderItem& file, const std::string& reason,
                    const char* outcome) {
  return std::string(doing) + Quoted(file.Path().string()) + kNoBreak + ": " + reason + ". " + outcome;
}

// The trailing space in this phrase and the next is needed, because Failure puts the opening quote
// directly after it.
constexpr const char* kCannotWrite = "Impossible d'écrire le fichier ";
constexpr const char* kCannotRead = "Impossible de lire le fichier ";
// Holds for a failed save because SaveText replaces the card whole or leaves the earlier one
// alone.
constexpr const char* kNoFileChanged = "Aucun fichier n'a été modifié.";
// Stays true only while the import reports its failures before it calls SetCardFieldTexts.
constexpr const char* kNoFieldChanged = "Aucun champ n'a été modifié.";

}  // namespace

// Gives a lower-case fragment with no final stop, ready to follow the colon in Failure. For the
// kinds other than System the number is not looked at.
std::string ReasonOf(const kv::FileError& error) {
  switch (error.kind) {
    case kv::FileError::Kind::NotARegularFile:
      return "ce n'est pas un fichier ordinaire";
    case kv::FileError::Kind::TooLarge:
      // The figure comes from the same constant that limits the read, so the message follows a
      // change of the limit.
      return "il fait plus de " + Megabytes(kLargestFile) + ", la taille la plus grande que Quorvane lit";
    case kv::FileError::Kind::Link:
      return "c'est un lien symbolique, et Quorvane n'écrit pas de fiche à travers un lien";
    case kv::FileError::Kind::System:
      break;
  }
  // The first matching row wins, so a second row with an equal number would never be reached.
  for (const auto& [number, reason] : kReasons)
    if (error.number == number) return reason;
  // Zero is no error number on this system, so it gets its own words instead of being printed as
  // an error code.
  if (error.number == 0) return "le système n'a pas donné de raison";
  return "le système a refusé (erreur n°" + std::string(kNoBreak) + std::to_string(error.number) + ")";
}

std::string CannotWrite(const kv::FolderItem& file, const kv::FileError& error) {
  return Failure(kCannotWrite, file, ReasonOf(error), kNoFileChanged);
}

std::string CannotRead(const kv::FolderItem& file, const kv::FileError& error) {
  return Failure(kCannotRead, file, ReasonOf(error), kNoFieldChanged);
}

// Takes no FileError, since the size is checked before anything is written. The advice to shorten
// the texts is part of the reason and so also leaves its full stop to Failure.
std::string TooLargeToWrite(const kv::FolderItem& file) {
  return Failure(kCannotWrite, file,
                 "il ferait plus de " + Megabytes(kLargestFile) +
                     ", la taille la plus grande que Quorvane relit. Raccourcissez les textes les plus longs",
                 kNoFileChanged);
}

// The field is a position in the card's order and must be below kCardTextCount, as the array
// access does not check it; 3 names "Nom commun allemand". CardFieldLabels must therefore keep the
// order of CardFields.
std::string TextTooLong(const kv::FolderItem& file, std::size_t field) {
  return Failure(kCannotRead, file,
                 "le texte du champ " + Quoted(CardFieldLabels[field]) + " a plus de " +
                     Grouped(kv::EditField::kSingleLineLimit) +
                     " caractères, la longueur la plus grande d'un champ d'une seule ligne",
                 kNoFieldChanged);
}

// Used when the file itself was read but its texts were not all found, so there is no system
// reason to give and Failure is not used.
std::string NotWholeCard(const kv::FolderItem& file) {
  return "Le contenu de la fiche " + Quoted(file.Path().string()) + " n'a pas pu être lu" + kNoBreak +
         ": les vingt champs n'y ont pas tous été retrouvés. " + kNoFieldChanged;
}

// Takes the bare name, not a FolderItem, because the name is refused before a file is looked up
// for it.
std::string UnacceptableCardName(const std::string& cardName) {
  return "Impossible de créer la fiche " + Quoted(cardName) + kNoBreak +
         ": le nom du poisson ne doit contenir ni barre oblique (/) ni caractère nul.";
}

}  // namespace quorvane
