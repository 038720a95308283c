/*
 * Runs modal dialogs: messages, and the choice of a file to open or to save. Each one first offers
 * its request to the test seam and shows a Qt dialog only when no answer comes back. The file
 * dialogs share RunFileDialog, which returns the chosen path as a FolderItem, or null when nothing
 * was chosen.
 */
#include "kv/Dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include "Native.h"
#include "Seam.h"
#include "kv/Runtime.h"

namespace kv {
namespace {

using Kind = testing::DialogRequest::Kind;

Ref<FolderItem> ItemFor(const std::optional<std::string>& path) {
  // No path and an empty path both mean that nothing was chosen.
  if (!path || path->empty()) return nullptr;
  return New<FolderItem>(*path);
}

std::string PathOf(const Ref<FolderItem>& folder) { return folder ? folder->Path().string() : std::string(); }

Ref<FolderItem> RunFileDialog(Kind kind, const std::string& title, const Ref<FolderItem>& initialDirectory,
                              const std::string& suggestedName) {
  testing::DialogRequest request{kind, title, PathOf(initialDirectory), suggestedName};
  // The answer may itself hold no path, which ItemFor turns into the null of a cancelled dialog.
  if (auto answer = AnswerFromTestSeam(request)) return ItemFor(*answer);

  QFileDialog dialog(QApplication::activeWindow(), ToQt(title), ToQt(request.initialDirectory));
  // Qt's own dialog everywhere: the same behaviour on every desktop.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  if (kind == Kind::Save) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // An existing file is accepted without a question here, so a caller that wants one must ask
    // before it writes.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.selectFile(ToQt(suggestedName));
  } else {
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return nullptr;
  return ItemFor(FromQt(dialog.selectedFiles().constFirst()));
}

}  // namespace

void MsgBox(std::string_view text) {
  if (AnswerFromTestSeam({Kind::Message, std::string(text), {}, {}})) return;
  QMessageBox box(QMessageBox::NoIcon, ToQt(DescribedProgram().name), ToQt(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  // Names and paths that the user typed are shown as they are, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

Ref<FolderItem> OpenDialog::ShowModal() {
  return RunFileDialog(Kind::Open, title_, initialDirectory_, suggestedFileName_);
}

Ref<FolderItem> SaveAsDialog::ShowModal() {
  return RunFileDialog(Kind::Save, title_, initialDirectory_, suggestedFileName_);
}

}  // namespace kv
