/*
 * Builds a short French HTML page that names the file which was not found, passing the name
 * through Escaped before it is joined to the markup.
 */
#include "windows/htmlshow/CardNotFoundPage.h"

namespace quorvane {

namespace {

// The name is shown as it stands, whatever markup it holds.
std::string Escaped(const std::string& text) {
  std::string escaped;
  // Reads from text and appends to escaped, so an ampersand added here is not escaped again; bytes
  // of accented UTF-8 letters reach the default case and pass unchanged.
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::string CardNotFoundPage(const std::string& fileName) {
  return "<!DOCTYPE html><html lang=\"fr\"><head><meta charset=\"utf-8\"><title>Fiche "
         "introuvable</title></head>"
         "<body><h1>Fiche introuvable</h1><p>Le fichier «\u00A0" +
         Escaped(fileName) +
         "\u00A0» est introuvable dans le dossier du programme Quorvane.</p></body></html>";
}

}  // namespace quorvane
