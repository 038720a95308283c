/*
 * Moves the card's texts between the window's fields and a parameter file, in both directions.
 * Saving gathers the fields, turns them into pieces and writes them; loading reads lines, parses
 * them, checks their lengths and only then fills the fields. Both share the limit kLargestFile,
 * and a cancelled dialog ends either one silently.
 */
#include "card/FileSize.h"
#include "card/ParamFile.h"
#include "kv/Dialogs.h"
#include "kv/Files.h"
#include "windows/window1/FileChoice.h"
#include "windows/window1/Messages.h"
#include "windows/window1/Window1.h"

namespace quorvane {

void Window1::BevelButton5_Action(kv::Control&) {
  kv::Ref<kv::FolderItem> chosen = ChooseFileToSave("Sauvegarder les données de la fiche", "quorvane");
  if (chosen.IsNil()) return;
  // The chosen name goes through ParamFileName, so the file written, and named in the messages,
  // may differ from the one picked, though it stays in the same folder.
  kv::Ref<kv::FolderItem> target = chosen->Parent()->Child(ParamFileName(chosen->Name()));
  const CardTexts texts = CardFieldTexts();
  const std::vector<std::string_view> pieces = ParamFilePieces(texts);
  // Only what "Lire" reads back is written.
  if (SizeOf(pieces) > kLargestFile) {
    kv::MsgBox(TooLargeToWrite(*target));
    return;
  }
  // Replaced whole or not at all: a failure leaves an earlier file as it was.
  if (auto failure = target->SaveText(pieces)) kv::MsgBox(CannotWrite(*target, *failure));
}

void Window1::BevelButton6_Action(kv::Control&) {
  kv::Ref<kv::FolderItem> chosen = ChooseFileToOpen("Chargez un fichier de sauvegarde Quorvane (*.sav)");
  if (chosen.IsNil()) return;
  if (!IsParamFileName(chosen->Name())) {
    kv::MsgBox(
        "Etes -vous certains d'avoir cliqué sur le bon fichier? Quorvane est incapable d'utiliser des "
        "fichiers de sauvegarde autre que les siens (extension *.sav)! Merci de choisir un fichier Quorvane "
        "la prochaine fois. Ce dialogue va se fermer.");
    return;
  }
  kv::FileError error;
  kv::Ref<kv::TextInputStream> input = chosen->OpenAsTextFile(&error);
  if (input.IsNil()) {
    kv::MsgBox(CannotRead(*chosen, error));
    return;
  }
  // All twenty lines are read before any field changes; nothing after them is.
  std::optional<kv::FileText> lines = input->ReadLines(kCardTextCount, kLargestFile, &error);
  input->Close();
  if (!lines) {
    kv::MsgBox(CannotRead(*chosen, error));
    return;
  }
  // The texts are views, so lines must stay alive until SetCardFieldTexts has run.
  const CardTextViews texts = ParseParamFile(lines->View());
  // This tests the optional, not the index: a too long text in field 0 is still refused, before
  // any field changes.
  if (std::optional<std::size_t> tooLong = FirstTextTooLong(texts)) {
    kv::MsgBox(TextTooLong(*chosen, *tooLong));
    return;
  }
  SetCardFieldTexts(texts);
  kv::MsgBox("Lecture des données terminées");
}

}  // namespace quorvane
