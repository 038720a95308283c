#pragma once

#include "kv/Runtime.h"

namespace quorvane {

// What the framework shows of its own, in the program's words: the title of
// its message boxes and the reports of errors that nothing caught.
kv::ProgramWords Words();

}  // namespace quorvane
