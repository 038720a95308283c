#include "app/App.h"

namespace quorvane {

void App::Event_Open() {}

}  // namespace quorvane
