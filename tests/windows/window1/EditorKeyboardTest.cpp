/*
 * Checks how the editor's fields respond to the keyboard: the Tab order, which controls take the
 * focus, typing, line breaks and the read-only picture name. Each test clicks a field to give it
 * the focus, presses keys through the fixture, and then reads the field's text or the name of the
 * focused control. Fields report a line break as a single carriage return, whatever form was put
 * in, and the expected texts rely on that.
 */
#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QScrollBar>
#include <set>
#include <string>
#include <vector>

#include "kv/testing/Native.h"
#include "tests/windows/window1/EditorFixture.h"

namespace quorvane::testing {
namespace {

using EditorKeyboard = EditorFixture;

const std::vector<std::string> kTabOrder = {"np",  "ns",    "nf",   "nd",   "dscp", "fam",       "syn",
                                            "tp",  "orig",  "temp", "ph",   "dur",  "taillaqua", "nourriture",
                                            "vie", "repro", "zv",   "desc", "comp", "dip",       "fliename"};

bool IsBevelButton(const std::string& name) { return name.starts_with("BevelButton"); }

TEST_F(EditorKeyboard, TabWalksTheFieldsFromNpToFliename) {
  Click("np");
  std::vector<std::string> visited = {FocusedControl()};
  // The click supplies the first of the 21 names, so 20 presses of Tab supply the rest. The loop
  // is bounded by the count, not by reaching fliename, so a wrong order still ends.
  while (visited.size() < kTabOrder.size()) {
    Press(Qt::Key_Tab);
    visited.push_back(FocusedControl());
  }
  EXPECT_EQ(visited, kTabOrder);
}

TEST_F(EditorKeyboard, NoBevelButtonEverTakesTheFocus) {
  // A whole round of Tab, back to np, stops at no button.
  Click("np");
  std::set<std::string> visited;
  // Allows one press more than there are controls, so the loop ends even if Tab gets stuck and
  // never returns to np.
  for (std::size_t step = 0; step <= window->Controls().size(); ++step) {
    Press(Qt::Key_Tab);
    if (FocusedControl() == "np") break;
    visited.insert(FocusedControl());
  }
  EXPECT_EQ(FocusedControl(), "np") << "Tab never came back to the first field";
  for (const std::string& name : visited) EXPECT_FALSE(IsBevelButton(name)) << name;

  // Nor does a click: the field keeps the focus through Clear and the picture choice.
  dialogs.AnswerNextFileDialog(std::nullopt);
  for (const char* button : {"BevelButton9", "BevelButton2"}) {
    Click("np");
    Click(button);
    EXPECT_EQ(FocusedControl(), "np") << "after a click on " << button;
  }
  for (const kv::Ref<kv::Control>& control : window->Controls()) {
    if (IsBevelButton(control->Name())) {
      // The policy covers the buttons that the clicks above leave out.
      EXPECT_EQ(kv::testing::ViewOf(*control)->focusPolicy(), Qt::NoFocus) << control->Name();
    }
  }
}

TEST_F(EditorKeyboard, TypingReplacesTheSelectionOfACardField) {
  Click("np");
  // With everything selected, the first typed letter replaces the default text and the others
  // follow it.
  Press(Qt::Key_A, Qt::ControlModifier);
  Type(QString::fromUtf8("Betta à queue"));
  EXPECT_EQ(Field("np").Text(), "Betta \xC3\xA0 queue");
}

struct MultilineCase {
  const char* field;
  const char* next;  // where Tab takes the focus
};
// Each field is paired with its successor in the Tab order, ending with the single-line fliename.
const MultilineCase kMultilineFields[] = {
    {"zv", "desc"}, {"desc", "comp"}, {"comp", "dip"}, {"dip", "fliename"}};

TEST_F(EditorKeyboard, ReturnInAMultiLineFieldAddsACarriageReturnToItsText) {
  for (const MultilineCase& c : kMultilineFields) {
    SCOPED_TRACE(c.field);
    const std::string before = Field(c.field).Text();
    Click(c.field);
    // A click may put the cursor anywhere in the text. Ctrl+End moves it to the end, so that the
    // break and the "x" are appended to what was there.
    Press(Qt::Key_End, Qt::ControlModifier);
    Press(Qt::Key_Return);
    Type("x");
    EXPECT_EQ(Field(c.field).Text(), before + "\rx");
    EXPECT_EQ(FocusedControl(), c.field);
  }
}

TEST_F(EditorKeyboard, AMultiLineFieldScrollsOnceItsTextOutgrowsIt) {
  auto* area = qobject_cast<QAbstractScrollArea*>(View("zv"));
  ASSERT_NE(area, nullptr);
  Click("zv");
  // A maximum of zero means that the whole text fits. This has to hold first, or the check after
  // the ten returns would prove nothing.
  EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
  for (int line = 0; line < 10; ++line) Press(Qt::Key_Return);
  EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
}

TEST_F(EditorKeyboard, TabInAMultiLineFieldMovesOnAndAddsNothing) {
  for (const MultilineCase& c : kMultilineFields) {
    SCOPED_TRACE(c.field);
    const std::string before = Field(c.field).Text();
    Click(c.field);
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(), c.next);
    EXPECT_EQ(Field(c.field).Text(), before);
  }
}

TEST_F(EditorKeyboard, LineBreaksReadBackAsCarriageReturns) {
  struct Case {
    std::string set, read;
  };
  // A CR LF pair counts as one break and a lone LF or CR as one each, so "\r\nfin\n" reads back as
  // "\rfin\r". Empty lines survive: two LF give two CR.
  const std::vector<Case> cases = {
      {"fond\nsurface", "fond\rsurface"}, {"fond\r\nsurface", "fond\rsurface"},
      {"fond\rsurface", "fond\rsurface"}, {"a\n\nb\r\n\r\nc", "a\r\rb\r\rc"},
      {"\r\nfin\n", "\rfin\r"},           {"sans saut", "sans saut"},
  };
  // The rule holds for a multi-line field and for a single-line one alike.
  for (const char* field : {"zv", "np"})
    for (const Case& c : cases) {
      Field(field).Text(c.set);
      EXPECT_EQ(Field(field).Text(), c.read) << field << ": " << ::testing::PrintToString(c.set);
    }
}

TEST_F(EditorKeyboard, FlienameTakesTheFocusButNeitherTypingNorPasting) {
  Field("fliename").Text("betta.jpg");
  Click("fliename");
  EXPECT_EQ(FocusedControl(), "fliename");
  Clipboard(QString::fromUtf8("collé.jpg"));
  Type("abc");
  Press(Qt::Key_Backspace);
  Press(Qt::Key_Home);
  Press(Qt::Key_Delete);
  Press(Qt::Key_V, Qt::ControlModifier);
  // Selecting everything first gives the cut something to take. If it worked, both the text and
  // the clipboard would change, and the two checks at the end look at both.
  Press(Qt::Key_A, Qt::ControlModifier);
  Press(Qt::Key_X, Qt::ControlModifier);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Field("fliename").Text(), "betta.jpg");
  EXPECT_EQ(Clipboard(), QString::fromUtf8("collé.jpg"));
}

TEST_F(EditorKeyboard, FlienameTextCanBeSelectedAndCopied) {
  Field("fliename").Text("betta.jpg");
  Click("fliename");
  // A known other text shows that the final clipboard content comes from this copy.
  Clipboard("avant");
  Press(Qt::Key_A, Qt::ControlModifier);
  auto* line = qobject_cast<QLineEdit*>(View("fliename"));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->selectedText(), "betta.jpg");
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Clipboard(), "betta.jpg");
}

}  // namespace
}  // namespace quorvane::testing
