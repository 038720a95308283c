/*
 * Turns a tree of menu items into a Qt menu bar and carries the user's choice back to the item. A
 * triggered action calls its item's StandardAction inside RunAsEvent; the base version passes the
 * item's own name to PerformEditCommand, which applies it to the widget that EditTarget returns.
 * So an item's name, not its visible text, decides which editing command runs.
 */
#include "kv/Menu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QString>
#include <type_traits>

#include "EditTarget.h"
#include "MenuBarView.h"
#include "Native.h"
#include "kv/Runtime.h"

namespace kv {

void MenuItem::Append(Ref<MenuItem> item) { children_.push_back(std::move(item)); }

Ref<MenuItem> MenuItem::Child(std::string_view name) const {
  for (const Ref<MenuItem>& child : children_)
    if (child->Name() == name) return child;
  return nullptr;
}

// Depth first in menu order: an item is compared before its own children, and the first match wins
// where names repeat.
Ref<MenuItem> MenuItem::Lookup_(std::string_view name) const {
  for (const Ref<MenuItem>& child : children_) {
    if (child->Name() == name) return child;
    if (Ref<MenuItem> found = child->Lookup_(name)) return found;
  }
  return nullptr;
}

void MenuItem::StandardAction() { PerformEditCommand(Name()); }

void QuitMenuItem::StandardAction() { Quit(0); }

namespace {

// "Cmd" is the platform's command key: Qt's Ctrl, which Qt shows as Command on a Mac.
QKeySequence ShortcutOf(const std::string& shortcut) {
  QString text = ToQt(shortcut);
  text.replace("Cmd+", "Ctrl+");
  return QKeySequence(text);
}

void AddItems(QMenu& menu, const MenuItem& parent) {
  for (const Ref<MenuItem>& item : parent.Children()) {
    if (item->IsSeparator()) {
      menu.addSeparator();
      continue;
    }
    QAction* action = menu.addAction(ToQt(item->Text()));
    action->setObjectName(ToQt(item->Name()));
    action->setShortcut(ShortcutOf(item->KeyboardShortcut()));
    // The action holds the item weakly, so the Qt menu does not keep it alive; once the item is
    // gone, choosing the action does nothing.
    std::weak_ptr<MenuItem> weak = item.Shared();
    QObject::connect(action, &QAction::triggered, [weak] {
      if (auto chosen = weak.lock()) RunAsEvent([&] { chosen->StandardAction(); });
    });
  }
}

template <class Field>
void Edit(Field& field, std::string_view command) {
  // Copy and select all leave the text as it is, so they are handled before the read-only check.
  bool editable = !field.isReadOnly();
  if (command == "EditCopy") {
    field.copy();
  } else if (command == "EditSelectAll") {
    field.selectAll();
  } else if (!editable) {
    return;
  } else if (command == "EditUndo") {
    field.undo();
  } else if (command == "EditCut") {
    field.cut();
  } else if (command == "EditPaste") {
    field.paste();
  } else if (command == "EditClear") {
    // With no selection, del() would remove the character after the cursor, hence the test;
    // removeSelectedText() then does nothing by itself.
    if constexpr (std::is_same_v<Field, QLineEdit>) {
      if (field.hasSelectedText()) field.del();
    } else {
      field.textCursor().removeSelectedText();
    }
  }
}

}  // namespace

// The bar is returned without a parent, so the caller has to take ownership of it.
QMenuBar* BuildMenuBarView(const MenuBar& bar) {
  FollowEditFocus();
  auto* view = new QMenuBar();
  for (const Ref<MenuItem>& title : bar.Children()) {
    QMenu* menu = view->addMenu(ToQt(title->Text()));
    menu->setObjectName(ToQt(title->Name()));
    AddItems(*menu, *title);
  }
  return view;
}

void PerformEditCommand(std::string_view itemName) {
  QWidget* target = EditTarget();
  if (auto* line = qobject_cast<QLineEdit*>(target)) {
    Edit(*line, itemName);
  } else if (auto* text = qobject_cast<QPlainTextEdit*>(target)) {
    Edit(*text, itemName);
  }
}

}  // namespace kv
