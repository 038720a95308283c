#include "windows/window1/Window1.h"

// Commands whose windows or files are not part of the program yet: the buttons
// are there and do nothing.
namespace quorvane {

void Window1::BevelButton1_Action(kv::Control&) {}
void Window1::BevelButton8_Action(kv::Control&) {}

}  // namespace quorvane
