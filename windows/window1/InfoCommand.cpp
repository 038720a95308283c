#include "windows/quorvaneinfo/Quorvaneinfo.h"
#include "windows/window1/Window1.h"

namespace quorvane {

// Opens the information window beside the main window, or brings the open one forward.
void Window1::BevelButton1_Action(kv::Control&) { quorvane::Quorvaneinfo()->Show(); }

}  // namespace quorvane
