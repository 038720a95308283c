/*
 * Fills the main window's card fields from an HTML card that the user picks. The file is read up
 * to kLargestFile, then goes through a signature check, the search for its texts and a length
 * check. A step that fails shows its message and returns, so the fields are set only after the
 * last check.
 */
#include "card/FileSize.h"
#include "card/HtmlCardImport.h"
#include "kv/Dialogs.h"
#include "kv/Files.h"
#include "windows/window1/FileChoice.h"
#include "windows/window1/Messages.h"
#include "windows/window1/Window1.h"

namespace quorvane {

void Window1::BevelButton7_Action(kv::Control&) {
  kv::MsgBox(
      "Le module d'importation essaie de récupérer les informations dans une fiche Quorvane déjà sauvée en "
      "HTML. Il ne peut le faire que si la fiche a été créée avec une version de Quorvane 0.97 ou "
      "postérieure. De plus, l'importation des champs n'est pas toujours parfaite et il sera le plus souvent "
      "nécessaire d'éditer le résultat. Ceci n'est pas considéré comme un bug! J'espère toutefois que cette "
      "fonctionalité vous sera utile.");
  kv::Ref<kv::FolderItem> chosen = ChooseFileToOpen(
      "Récupérer les données d'une fiche poisson Quorvane, disponible sous forme de fichier HTML");
  if (chosen.IsNil()) return;
  kv::FileError error;
  kv::Ref<kv::TextInputStream> input = chosen->OpenAsTextFile(&error);
  // One error serves both steps: without a stream ReadAll is skipped, text stays empty, and the
  // report below uses what the opening left in error.
  std::optional<kv::FileText> text = input ? input->ReadAll(kLargestFile, &error) : std::nullopt;
  if (input) input->Close();
  if (!text) {
    kv::MsgBox(CannotRead(*chosen, error));
    return;
  }
  if (!HasCardSignature(text->View())) {
    kv::MsgBox(
        "Etes -vous certains d'avoir cliqué sur le bon fichier? Quorvane est incapable d'importer des "
        "données de fichiers HTML autre que les fiches créées par ses soins. Tout autre fichier ( HTML ou "
        "non ) ne donnerait qu'un texte sans queue ni tête - ce qui ne donnerait pas un beau poisson, juste "
        "des arrêtes!");
    return;
  }
  // All twenty texts are found before any field changes: a card that is not
  // whole never leaves fragments in the user's fields.
  std::optional<CardTextViews> texts = ReadHtmlCardTexts(text->View());
  if (!texts) {
    kv::MsgBox(NotWholeCard(*chosen));
    return;
  }
  // Tests whether an index is present, not its value: 0 is a valid answer and stands for the first
  // field, "Nom du poisson".
  if (std::optional<std::size_t> tooLong = FirstTextTooLong(*texts)) {
    kv::MsgBox(TextTooLong(*chosen, *tooLong));
    return;
  }
  SetCardFieldTexts(*texts);
  kv::MsgBox("Lecture des données terminées");
}

}  // namespace quorvane
