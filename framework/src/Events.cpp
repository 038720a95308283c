#include <QApplication>
#include <QMessageBox>

#include "Native.h"
#include "kv/Dialogs.h"

namespace kv {

void RunAsEvent(const std::function<void()>& body) {
  try {
    body();
  } catch (const std::exception& error) {
    // A failed command must not end the program and take the unsaved card with it.
    MsgBox("Une erreur inattendue a interrompu la commande : " + ErrorName(error) + " (" + error.what() +
           "). Vos données sont toujours dans la fenêtre.");
  }
}

}  // namespace kv
