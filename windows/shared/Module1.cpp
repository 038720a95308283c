/*
 * Empties the shared card name and asks for its storage back.
 */
#include "windows/shared/Module1.h"

namespace quorvane::Module1 {

void thename_Exit() {
  thename.clear();
  thename.shrink_to_fit();
}

}  // namespace quorvane::Module1
