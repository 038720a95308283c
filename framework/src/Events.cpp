#include <QApplication>
#include <QMessageBox>

#include "Native.h"
#include "kv/Dialogs.h"
#include "kv/Runtime.h"

namespace kv {

void RunAsEvent(const std::function<void()>& body) {
  try {
    body();
  } catch (...) {
    // A failed command must not end the program and take the unsaved card with it.
    MsgBox(DescribedProgram().commandFailed(std::current_exception()));
  }
}

}  // namespace kv
