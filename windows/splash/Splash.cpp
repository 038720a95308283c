/*
 * Shows a picture in a small window until a timer closes it. The timer is the window's only
 * control: SetWindow_ tells it which window it belongs to, and its action asks it for that window
 * and closes it. The action does not test the window first, so it must be set before the timer
 * fires.
 */
#include "windows/splash/Splash.h"

#include <span>

#include "kv/ImplicitInstance.h"
#include "windows/shared/ResourcePictures.h"

namespace quorvane {
namespace {

using W = class Splash;

// The least and greatest sizes both equal the window's own 200 by 200, which leaves it a single
// size.
constexpr kv::WindowForm kSettings = {
    .placement = 2,
    .width = 200,
    .height = 200,
    .minWidth = 200,
    .minHeight = 200,
    .maxWidth = 200,
    .maxHeight = 200,
    .frame = 7,
    .hasBackColor = true,
    .backColor = kv::Rgb(0x050505),
    .title = "Quorvane",
    .menuBarVisible = true,
    .liveResize = true,
    .minimizeButton = true,
};

}  // namespace

// Off until the application's Open event sets it going.
const std::array<kv::ControlRow<W>, 1> W::kControls = {{
    {kv::TimerForm{.name = "Splashtimer", .mode = 0, .period = 2000}, &W::Splashtimer_Action,
     &kv::Make<W::Splashtimer>},
}};

W::Splash() : kv::Window("Splash.Splash") {}

kv::Ref<W> Splash() { return kv::ImplicitInstance<W>("Splash.Splash"); }

void W::Layout() {
  Backdrop(zphinv());
  SetProperties_(kv::PropertiesOf(kSettings));
}

void W::CreateControls() { CreateControls0_(); }

void W::CreateControls0_() { kv::MakeControls(*this, std::span(kControls)); }

// The table's row makes the timer as a Splashtimer, so the cast holds; a control of another type
// would make it throw std::bad_cast.
void W::Splashtimer_Action(kv::Control& me) { dynamic_cast<Splashtimer&>(me).Window()->Close(); }

void W::Splashtimer::SetWindow_(kv::Ref<kv::Window> window) { ownerWindow = std::move(window); }

kv::Ref<kv::Window> W::Splashtimer::Window() const { return ownerWindow; }

std::int32_t W::Splashtimer::Index_() const { return Index; }

void W::Splashtimer::SetIndex_(std::int32_t index) { Index = index; }

void W::Splashtimer::Constructor() {}

}  // namespace quorvane
