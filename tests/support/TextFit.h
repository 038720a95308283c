#pragma once

#include <string>
#include <vector>

#include "kv/Window.h"

namespace quorvane::testing {

// The labels and captions of the window that do not fit whole into their
// boxes, each told as "name: needs WxH, has WxH".
std::vector<std::string> TextsOutsideTheirBoxes(const kv::Window& window);

}  // namespace quorvane::testing
