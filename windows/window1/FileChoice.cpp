/*
 * Runs the open and save dialogs through one helper that sets the folder and title, waits for the
 * choice and reports a cancel, so a caller only has to return on nil.
 */
#include "windows/window1/FileChoice.h"

#include "kv/Dialogs.h"

namespace quorvane {
namespace {

kv::Ref<kv::FolderItem> Choose(kv::FolderItemDialog& dialog, std::string_view title) {
  dialog.InitialDirectory(kv::GetFolderItem(""));
  dialog.Title(title);
  kv::Ref<kv::FolderItem> chosen = dialog.ShowModal();
  if (chosen.IsNil()) kv::MsgBox("Aucun fichier sélectionné!");
  return chosen;
}

}  // namespace

kv::Ref<kv::FolderItem> ChooseFileToOpen(std::string_view title) {
  // The new dialog lives until the whole return expression is done, so the reference stays valid
  // while Choose uses it.
  return Choose(*kv::New<kv::OpenDialog>(), title);
}

kv::Ref<kv::FolderItem> ChooseFileToSave(std::string_view title, std::string_view suggestedName) {
  kv::Ref<kv::SaveAsDialog> dialog = kv::New<kv::SaveAsDialog>();
  dialog->SuggestedFileName(suggestedName);
  return Choose(*dialog, title);
}

}  // namespace quorvane
