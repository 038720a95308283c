#include "windows/helpwin/helpwin.h"
#include "windows/window1/Window1.h"

namespace quorvane {

// Opens the help beside the main window, or brings the open one forward.
void Window1::BevelButton8_Action(kv::Control&) { quorvane::helpwin()->Show(); }

}  // namespace quorvane
