/*
 * Builds the File and Edit menus from two tables of rows. Constructor runs Untitled0 and then
 * Untitled1, so File is appended before Edit, and both pass their table to AppendItems. The order
 * of the rows matters: a menu must stand above its items, which find it by name.
 */
#include "windows/window1/MenuBar1.h"

#include <optional>
#include <span>
#include <string_view>

#include "kv/ImplicitInstance.h"

namespace quorvane {
namespace {

struct MenuRow {
  std::string_view name;
  std::string_view parent;  // empty for a menu of the bar itself
  std::string_view text;
  std::optional<std::string_view> shortcut;  // never set on a separator
  bool quits = false;
};

constexpr MenuRow kFileMenu[] = {
    {"FileMenu", "", "&File", ""},
    {"FileQuit", "FileMenu", "Quit", "Cmd+Q", true},
};

constexpr MenuRow kEditMenu[] = {
    {"EditMenu", "", "&Edit", ""},
    {"EditUndo", "EditMenu", "&Undo", "Cmd+Z"},
    {"UntitledMenu1", "EditMenu", "-", std::nullopt},
    {"EditCut", "EditMenu", "Cu&t", "Cmd+X"},
    {"EditCopy", "EditMenu", "&Copy", "Cmd+C"},
    {"EditPaste", "EditMenu", "&Paste", "Cmd+V"},
    {"EditClear", "EditMenu", "Clear", ""},
    {"UntitledMenu0", "EditMenu", "-", std::nullopt},
    {"EditSelectAll", "EditMenu", "Select &All", "Cmd+A"},
};

// Each item is set up and appended before the next one is made.
void AppendItems(kv::MenuBar& bar, std::span<const MenuRow> rows) {
  for (const MenuRow& row : rows) {
    // The conversion gives both branches one type; only the row FileQuit asks for a QuitMenuItem.
    kv::Ref<kv::MenuItem> item =
        row.quits ? kv::Ref<kv::MenuItem>(kv::New<kv::QuitMenuItem>()) : kv::New<kv::MenuItem>();
    item->Name(row.name);
    item->AutoEnable(true);
    item->Text(row.text);
    // A row without a value skips the call, as the separators do; an empty text is still passed
    // on, as for Clear.
    if (row.shortcut) item->KeyboardShortcut(*row.shortcut);
    // FileQuit, for example, looks up FileMenu, which the row before it has appended to the bar.
    if (row.parent.empty())
      bar.Append(item);
    else
      bar.Child(row.parent)->Append(item);
  }
}

}  // namespace

void MenuBar1::Constructor() {
  Untitled0();
  Untitled1();
}

void MenuBar1::Untitled0() { AppendItems(*this, kFileMenu); }

void MenuBar1::Untitled1() { AppendItems(*this, kEditMenu); }

// The key has to be the one that MenuBar1() passes below, since it names the instance to release.
void MenuBar1::_implicitInstance_Exit() { kv::ReleaseImplicitInstance_("MenuBar1"); }

kv::Ref<class MenuBar1> MenuBar1() { return kv::ImplicitInstance<class MenuBar1>("MenuBar1"); }

}  // namespace quorvane
