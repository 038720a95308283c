#pragma once

#include <QWidget>

namespace kv {

// The edit field that the Edit menu's items act on: the one that has the
// focus, or, while the keyboard is in the menus, the one that had it when the
// menus took it; nullptr when there is none.
QWidget* EditTarget();

// Starts following the focus for EditTarget; once is enough.
void FollowEditFocus();

}  // namespace kv
