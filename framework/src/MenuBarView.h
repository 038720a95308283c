#pragma once

#include <QMenuBar>

#include "kv/Menu.h"

namespace kv {

// The Qt menu bar that shows this menu tree; each item runs its StandardAction.
QMenuBar* BuildMenuBarView(const MenuBar& bar);

// The standard editing command of that item name on the focused edit field;
// nothing when no edit field has the focus or the name is no editing command.
void PerformEditCommand(std::string_view itemName);

}  // namespace kv
