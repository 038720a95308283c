/*
 * Defines one button action of Window1, with an empty body.
 */
#include "editor/Window1.h"

namespace quorvane {

void Window1::BevelButton3_Action(kv::Control&) {}

}  // namespace quorvane
