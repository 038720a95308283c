#pragma once

#include "kv/Runtime.h"

namespace quorvane {

// What the framework shows of its own, in the program's words: the title of
// its message boxes, the reports of errors that nothing caught and the page
// shown for a card file that the viewer cannot read.
kv::ProgramWords Words();

}  // namespace quorvane
