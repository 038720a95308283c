#pragma once

#include <string>

// The current card, shared between the commands.
namespace quorvane::Module1 {

// The file name of the current HTML card.
inline std::string thename;
// True once a card was written since the main window opened or the last Clear.
inline bool iscreated = false;

void thename_Exit();

}  // namespace quorvane::Module1
