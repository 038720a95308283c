#include "windows/window1/Window1.h"

// Commands whose windows or files are not part of the program yet: the buttons
// are there and do nothing.
namespace quorvane {

void Window1::BevelButton4_Action(kv::Control&) {}
void Window1::BevelButton7_Action(kv::Control&) {}

}  // namespace quorvane
