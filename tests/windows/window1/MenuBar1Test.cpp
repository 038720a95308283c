/*
 * Checks the menu bar twice: as the tree of kv items that the program builds, and as the Qt menus
 * that the window shows. ItemsOf copies one level of the tree into plain values, so a whole menu
 * is compared at once, order included. The Qt test reaches its items by position, so adding or
 * moving an item means changing both.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <vector>

#include "kv/testing/Native.h"
#include "tests/support/MainWindowFixture.h"
#include "windows/window1/MenuBar1.h"

namespace {

struct Shown {
  std::string name, text, shortcut;
  // Whether the item is a kv::QuitMenuItem, which its name and text alone would not prove.
  bool quits;
  friend bool operator==(const Shown&, const Shown&) = default;
};

// Goes one level deep and keeps the order of the children; the items of a submenu need a call of
// their own.
std::vector<Shown> ItemsOf(const kv::MenuItem& menu) {
  std::vector<Shown> items;
  for (const auto& item : menu.Children())
    items.push_back(
        {item->Name(), item->Text(), item->KeyboardShortcut(), !item.As<kv::QuitMenuItem>().IsNil()});
  return items;
}

using MenuBar1Test = quorvane::testing::MainWindowFixture;

TEST_F(MenuBar1Test, HoldsFileWithQuitThenTheStandardEditMenu) {
  // The word "class" is needed because a function of the same name hides the type.
  kv::Ref<class quorvane::MenuBar1> bar = quorvane::MenuBar1();
  EXPECT_EQ(window->MenuBar(), kv::Ref<kv::MenuBar>(bar));
  EXPECT_EQ(ItemsOf(*bar),
            (std::vector<Shown>{{"FileMenu", "&File", "", false}, {"EditMenu", "&Edit", "", false}}));
  EXPECT_EQ(ItemsOf(*bar->Child("FileMenu")), (std::vector<Shown>{{"FileQuit", "Quit", "Cmd+Q", true}}));
  EXPECT_EQ(ItemsOf(*bar->Child("EditMenu")), (std::vector<Shown>{
                                                  {"EditUndo", "&Undo", "Cmd+Z", false},
                                                  {"UntitledMenu1", "-", "", false},
                                                  {"EditCut", "Cu&t", "Cmd+X", false},
                                                  {"EditCopy", "&Copy", "Cmd+C", false},
                                                  {"EditPaste", "&Paste", "Cmd+V", false},
                                                  {"EditClear", "Clear", "", false},
                                                  {"UntitledMenu0", "-", "", false},
                                                  {"EditSelectAll", "Select &All", "Cmd+A", false},
                                              }));
  for (const auto& item : bar->Lookup_("EditMenu")->Children()) EXPECT_TRUE(item->AutoEnable());
  // Compares references, so a second call must hand back the same object and not an equal copy.
  EXPECT_EQ(quorvane::MenuBar1(), bar) << "one menu bar for the whole run";
}

TEST_F(MenuBar1Test, TheWindowShowsItWithMnemonicsSeparatorsAndCtrlShortcuts) {
  auto* shown = kv::testing::TopLevelOf(*window)->findChild<QMenuBar*>();
  ASSERT_NE(shown, nullptr);
  QList<QAction*> menus = shown->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Edit");
  QList<QAction*> edit = menus[1]->menu()->actions();
  ASSERT_EQ(edit.size(), 8);
  // The items with the text "-" stand at indexes 1 and 6 of the eight and become separators.
  EXPECT_TRUE(edit[1]->isSeparator());
  EXPECT_TRUE(edit[6]->isSeparator());
  // What the item tree calls "Cmd+X" reaches Qt as Ctrl+X.
  EXPECT_EQ(edit[2]->shortcut(), QKeySequence("Ctrl+X"));
  EXPECT_EQ(menus[0]->menu()->actions().at(0)->shortcut(), QKeySequence("Ctrl+Q"));
}

TEST_F(MenuBar1Test, TheWindowsItemAccessorsFindEachItemByName) {
  EXPECT_EQ(window->FileQuit()->Text(), "Quit");
  EXPECT_EQ(window->EditSelectAll()->Text(), "Select &All");
  EXPECT_EQ(window->UntitledMenu0()->Text(), "-");
  EXPECT_EQ(window->FileMenu()->Children().size(), 1u);
}

}  // namespace
