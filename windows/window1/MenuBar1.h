#pragma once

#include "kv/Menu.h"

namespace quorvane {

// The main window's menu bar: File with Quit, and the standard Edit menu.
class MenuBar1 : public kv::MenuBar {
 public:
  void Constructor();
  void Untitled0();
  void Untitled1();

  // Releases the one menu bar of the run, which the framework keeps.
  static void _implicitInstance_Exit();
};

// The one menu bar, built on the first call.
kv::Ref<MenuBar1> MenuBar1();

}  // namespace quorvane
