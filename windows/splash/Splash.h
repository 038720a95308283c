#pragma once

#include <array>
#include <cstdint>

#include "kv/Control.h"
#include "kv/Forms.h"
#include "kv/Timer.h"
#include "kv/Window.h"

namespace quorvane {

// The small window that shows the picture zphinv while the program starts,
// until its timer closes it.
class Splash : public kv::Window {
 public:
  Splash();

  // The timer on the splash: it gives the window that it was placed on, so
  // that its Action can close it.
  class Splashtimer : public kv::Timer, public kv::PaneChild_ {
   public:
    void SetWindow_(kv::Ref<kv::Window> window) override;
    kv::Ref<kv::Window> Window() const override;
    std::int32_t Index_() const override;
    void SetIndex_(std::int32_t index) override;
    void Constructor();

    std::int32_t Index = 0;  // its control-array index, which the program never uses

   private:
    kv::Ref<kv::Window> ownerWindow;
  };

  void Splashtimer_Action(kv::Control& me);

 protected:
  void Layout() override;
  void CreateControls() override;

 private:
  static const std::array<kv::ControlRow<Splash>, 1> kControls;

  void CreateControls0_();
};

// The splash: the open one, or a new one.
kv::Ref<Splash> Splash();

}  // namespace quorvane
