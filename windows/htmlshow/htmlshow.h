#pragma once

#include <array>

#include "kv/Forms.h"
#include "kv/Window.h"

namespace quorvane {

// The HTML viewer window: shows the card named by Module1::thename, loaded
// once, when the window opens. It closes through its button "Fermer" only.
class htmlshow : public kv::Window {
 public:
  htmlshow();

  void PushButton1_Action(kv::Control& me);

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  static const std::array<kv::ControlRow<htmlshow>, 4> kControls;

  void CreateControls0_();
};

// The viewer window: the open one, or a new one that has loaded its card.
kv::Ref<htmlshow> htmlshow();

}  // namespace quorvane
