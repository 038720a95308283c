#include "app/Startup.h"

#include <array>
#include <exception>

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/Words.h"
#include "kv/Runtime.h"
#include "windows/shared/Module1.h"
#include "windows/shared/ResourcePictures.h"
#include "windows/window1/MenuBar1.h"
#include "windows/window1/Window1.h"

namespace quorvane {
namespace {

// Released at quit, after the framework's own globals, in this order; the
// resource pictures' caches last.
constexpr std::array kReleases = {
    &FileTypes::pTextPlain_Exit, &FileTypes::pQuorvane_Exit, &MenuBar1::_implicitInstance_Exit,
    &Module1::thename_Exit,      &ReleaseResourcePictures,
};

}  // namespace

int percent_main() {
  kv::RuntimeInit();
  percent_initialize();
  Main_();
  percent_finalize();
  return kv::RuntimeExit();
}

void percent_initialize() {
  kv::DescribeProgram(Words());
  kv::RegisterPlatformClasses();
  for (const kv::ClassDescription& description : std::to_array<kv::ClassDescription>({
           {"App", "Application"},
           {"Window1.Window1", "Window"},
           {"Window1.diffchoice", "RadioButton"},
           {"MenuBar1", "MenuBar"},
           {"helpwin.helpwin", "Window"},
           {"Quorvaneinfo.Quorvaneinfo", "Window"},
           {"htmlshow.htmlshow", "Window"},
           {"Splash.Splash", "Window"},
           {"Splash.Splashtimer", "Timer"},
       }))
    kv::RegisterClass(description);
}

void Main_() {
  // The catch covers start-up as well as the run. Once UnhandledException_ returns, control goes
  // back to percent_main, so percent_finalize still follows.
  try {
    kv::RunFrameworkInitialization_(&Startup_);
    kv::RuntimeRun_();
  } catch (...) {
    kv::UnhandledException_(std::current_exception());
  }
}

void Startup_() {
  kv::RuntimeInitExternalClasses_();
  kv::InitPluginEntrypoints_();
  InitFileTypes_();
  NewAppInstance_();
  ApplicationAddMenuHandlers_();
  MakeDefaultView_();
}

void InitFileTypes_() { FileTypes::Initialize_(); }

void NewAppInstance_() { kv::RuntimeRegisterAppObject_(kv::New<App>()); }

void ApplicationAddMenuHandlers_() {}

void MakeDefaultView_() { quorvane::Window1(); }

void percent_finalize() {
  kv::ReleaseFrameworkGlobals();
  // The array order is the call order, so an entry's place in kReleases decides when it is
  // released.
  for (auto release : kReleases) release();
}

}  // namespace quorvane
