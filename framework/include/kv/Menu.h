#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kv/Export.h"
#include "kv/Object.h"

namespace kv {

// A menu, a menu item or a separator ("-"). Text uses "&" before the mnemonic
// letter; KeyboardShortcut reads like "Cmd+Q" (Cmd is the platform's command key).
// Items named EditUndo, EditCut, EditCopy, EditPaste, EditClear and
// EditSelectAll get the standard editing of the focused edit field.
class KV_EXPORT MenuItem : public Object {
 public:
  void Name(std::string_view name) { name_ = name; }
  const std::string& Name() const { return name_; }
  void Text(std::string_view text) { text_ = text; }
  const std::string& Text() const { return text_; }
  void KeyboardShortcut(std::string_view shortcut) { shortcut_ = shortcut; }
  const std::string& KeyboardShortcut() const { return shortcut_; }
  void AutoEnable(bool on) { autoEnable_ = on; }
  bool AutoEnable() const { return autoEnable_; }

  // Adds a child after the existing ones.
  void Append(Ref<MenuItem> item);
  // The direct child of that name, or nil.
  Ref<MenuItem> Child(std::string_view name) const;
  // The item of that name anywhere below this one, or nil.
  Ref<MenuItem> Lookup_(std::string_view name) const;
  const std::vector<Ref<MenuItem>>& Children() const { return children_; }
  bool IsSeparator() const { return text_ == "-"; }

  // What choosing the item does by itself.
  virtual void StandardAction();

 private:
  std::string name_, text_, shortcut_;
  bool autoEnable_ = false;
  std::vector<Ref<MenuItem>> children_;
};

// The item whose standard action quits as Quit does.
class KV_EXPORT QuitMenuItem : public MenuItem {
 public:
  void StandardAction() override;
};

// The root item whose children are the menus.
class KV_EXPORT MenuBar : public MenuItem {};

}  // namespace kv
