#pragma once

#include <array>

#include "kv/Control.h"
#include "kv/Forms.h"
#include "kv/Window.h"

namespace quorvane {

// The program's version, credits and purpose, under the picture wmk2, and a
// button that closes the window.
class Quorvaneinfo : public kv::Window {
 public:
  Quorvaneinfo();

  void PushButton1_Action(kv::Control& me);

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  static const std::array<kv::ControlRow<Quorvaneinfo>, 3> kControls;

  void CreateControls0_();
};

// The information window: the open one, or a new one.
kv::Ref<Quorvaneinfo> Quorvaneinfo();

}  // namespace quorvane
