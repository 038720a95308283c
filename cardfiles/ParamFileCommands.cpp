/*
 * Defines two button actions of Window1, both with empty bodies.
 */
#include "editor/Window1.h"

namespace quorvane {

void Window1::BevelButton5_Action(kv::Control&) {}
void Window1::BevelButton6_Action(kv::Control&) {}

}  // namespace quorvane
