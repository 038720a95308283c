#pragma once

#include <array>

#include "kv/Control.h"
#include "kv/Forms.h"
#include "kv/Window.h"

namespace quorvane {

// The on-line help: a picture, eight paragraphs about the main window and a
// button that closes it.
class helpwin : public kv::Window {
 public:
  helpwin();

  void PushButton1_Action(kv::Control& me);

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  static const std::array<kv::ControlRow<helpwin>, 3> kControls;

  void CreateControls0_();
};

// The help window: the open one, or a new one.
kv::Ref<helpwin> helpwin();

}  // namespace quorvane
