/*
 * Runs the Edit menu's items against the field that has the focus and compares both the field's
 * text and the clipboard with what each item should leave. Most tests put a text into a field,
 * select it all, load the clipboard with a different text and then choose items, either directly
 * through their standard action or by keys in the opened menu. Because the two texts differ, a
 * cut, a copy and a paste can be told apart. Further cases cover a window without a focused field
 * and the read-only picture name.
 */
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kv/testing/Native.h"
#include "tests/windows/window1/EditorFixture.h"

namespace quorvane::testing {
namespace {

using ItemOf = kv::Ref<kv::MenuItem> (Window1::*)() const;

// Maps each name to the window's accessor, so that a case can list its items as plain text and
// print them when it fails.
const std::map<std::string_view, ItemOf> kEditItems = {
    {"EditUndo", &Window1::EditUndo},   {"EditCut", &Window1::EditCut},
    {"EditCopy", &Window1::EditCopy},   {"EditPaste", &Window1::EditPaste},
    {"EditClear", &Window1::EditClear}, {"EditSelectAll", &Window1::EditSelectAll},
};

const QString kPasted = QString::fromUtf8("collé");

class EditorMenu : public EditorFixture {
 protected:
  void Choose(std::string_view item) const {
    // Calls the accessor through its member pointer. A name missing from the table makes at()
    // throw, which fails the test.
    kv::Ref<kv::MenuItem> found = ((*window).*kEditItems.at(item))();
    ASSERT_FALSE(found.IsNil()) << item;
    found->StandardAction();
  }
  void ChooseAll(const std::vector<std::string_view>& items) const {
    for (std::string_view item : items) Choose(item);
  }
  // The field holds the text, has the focus and all its text selected.
  void SelectAllOf(const char* field, const std::string& text) {
    // The order matters: setting the text or clicking afterwards could drop the selection that the
    // tests build on.
    Field(field).Text(text);
    Click(field);
    QWidget* view = View(field);
    if (auto* line = qobject_cast<QLineEdit*>(view))
      line->selectAll();
    else if (auto* area = qobject_cast<QPlainTextEdit*>(view))
      area->selectAll();
    ASSERT_EQ(FocusedControl(), field);
  }
};

TEST_F(EditorMenu, EditItemsActOnTheFocusedField) {
  enum class Is { Original, Empty, Pasted };
  struct Case {
    std::vector<std::string_view> items;
    Is text, clipboard;
  };
  // For cut then undo, the text comes back but the clipboard keeps the cut text. For clear then
  // undo, the text comes back too, and the clipboard still holds the pasted word because Clear
  // never writes to it.
  const std::vector<Case> cases = {
      {{"EditCut"}, Is::Empty, Is::Original},
      {{"EditCopy"}, Is::Original, Is::Original},
      {{"EditPaste"}, Is::Pasted, Is::Pasted},
      {{"EditClear"}, Is::Empty, Is::Pasted},
      {{"EditCut", "EditUndo"}, Is::Original, Is::Original},
      {{"EditClear", "EditUndo"}, Is::Original, Is::Pasted},
      // Paste leaves nothing selected, so Clear finds nothing to remove until Select All.
      {{"EditPaste", "EditClear"}, Is::Pasted, Is::Pasted},
      {{"EditPaste", "EditSelectAll", "EditClear"}, Is::Empty, Is::Pasted},
      {{"EditPaste", "EditSelectAll", "EditCopy"}, Is::Pasted, Is::Pasted},
  };
  const std::string original = "Combattant du Siam";
  auto expected = [&](Is is) {
    return is == Is::Original ? original : is == Is::Pasted ? kPasted.toStdString() : std::string();
  };
  for (const char* field : {"np", "zv"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(field) + ": " + ::testing::PrintToString(c.items));
      SelectAllOf(field, original);
      // The clipboard is reloaded for each case, since an earlier cut or copy has overwritten it.
      Clipboard(kPasted);
      ChooseAll(c.items);
      EXPECT_EQ(Field(field).Text(), expected(c.text));
      EXPECT_EQ(Clipboard().toStdString(), expected(c.clipboard));
    }
}

// The Edit menu opened from the keyboard acts on the field that had the focus
// before it opened, with the selection that the field had then.
TEST_F(EditorMenu, TheEditMenuWorksFromTheKeyboardToo) {
  struct Case {
    const char* item;
    std::vector<Qt::Key> keys;  // after Alt+E
    bool emptied, copied;
  };
  // Cut and Copy are picked by their letter keys. Clear is reached with four presses of Down and
  // confirmed with Return, which also covers moving through the menu with the arrows.
  const std::vector<Case> cases = {
      {"Cut", {Qt::Key_T}, true, true},
      {"Copy", {Qt::Key_C}, false, true},
      {"Clear", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, true, false},
  };
  const std::string original = "Combattant du Siam";
  for (const char* field : {"np", "zv"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(field) + ": " + c.item);
      SelectAllOf(field, original);
      Clipboard(kPasted);
      // Alt+E goes to the top-level window, whereas the keys after it must go to the popup, which
      // takes the keyboard while it is open.
      QTest::keyClick(kv::testing::TopLevelOf(*window), Qt::Key_E, Qt::AltModifier);
      QWidget* menu = QApplication::activePopupWidget();
      ASSERT_NE(menu, nullptr) << "Alt+E opened no menu";
      for (Qt::Key key : c.keys) QTest::keyClick(menu, key);
      ProcessEvents();
      EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu is still open";
      // The popup may have kept the activation, and without an active window no field would report
      // the focus.
      Activate();
      EXPECT_EQ(Field(field).Text(), c.emptied ? "" : original);
      EXPECT_EQ(Clipboard().toStdString(), c.copied ? original : kPasted.toStdString());
      EXPECT_EQ(FocusedControl(), field) << "the focus went back to the field";
    }
}

TEST_F(EditorMenu, EditItemsChangeNothingWithoutAFocusedField) {
  // np was the last field acted on before the focus left it.
  SelectAllOf("np", "Combattant du Siam");
  // Leaves np with all its text selected, so an item that wrongly acted on the last used field
  // would visibly change it or the clipboard.
  Choose("EditSelectAll");
  View("np")->clearFocus();
  ASSERT_EQ(FocusedControl(), "");
  Clipboard(kPasted);
  const CardTexts card = window->CardFieldTexts();
  // Select All comes before both Cut and Clear, so neither can pass merely for want of a
  // selection.
  ChooseAll({"EditSelectAll", "EditCut", "EditPaste", "EditSelectAll", "EditClear", "EditUndo", "EditCopy"});
  EXPECT_EQ(window->CardFieldTexts(), card);
  EXPECT_EQ(Field("fliename").Text(), "");
  EXPECT_EQ(Clipboard(), kPasted);
}

TEST_F(EditorMenu, OnTheReadOnlyPictureNameOnlyCopyAndSelectAllWork) {
  struct Case {
    std::vector<std::string_view> items;
    std::string clipboard;
  };
  // The text must survive in each case, so only the clipboard differs: Copy alone replaces it.
  // Undo after Clear checks that no earlier change of the field is taken back either.
  const std::vector<Case> cases = {
      {{"EditCut"}, kPasted.toStdString()},
      {{"EditPaste"}, kPasted.toStdString()},
      {{"EditClear"}, kPasted.toStdString()},
      {{"EditSelectAll", "EditClear", "EditUndo"}, kPasted.toStdString()},
      {{"EditCopy"}, "betta.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.items));
    SelectAllOf("fliename", "betta.jpg");
    Clipboard(kPasted);
    ChooseAll(c.items);
    EXPECT_EQ(Field("fliename").Text(), "betta.jpg");
    EXPECT_EQ(Clipboard().toStdString(), c.clipboard);
  }
}

}  // namespace
}  // namespace quorvane::testing
