#include "app/App.h"

#include "kv/Timer.h"
#include "windows/splash/Splash.h"

namespace quorvane {

void App::Event_Open() {
  {
    kv::Ref<class Splash> splash = quorvane::Splash();
    kv::Ref<kv::Timer> timer = splash->ControlNamed<kv::Timer>("Splashtimer");
    // Fires once, one period from now; its Action closes the splash.
    timer->Mode(1);
  }
  // Returns once the splash has closed, by its timer or its close box.
  quorvane::Splash()->ShowModal();
}

}  // namespace quorvane
