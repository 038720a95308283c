#pragma once

#include <string>

namespace quorvane {

// The page that the viewer shows in place of a card file that it cannot read.
std::string CardNotFoundPage(const std::string& fileName);

}  // namespace quorvane
