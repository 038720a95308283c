#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "kv/Controls.h"
#include "kv/Forms.h"
#include "kv/ImplicitInstance.h"
#include "kv/Runtime.h"
#include "kv/testing/Native.h"

namespace {

// A window with one field of each kind, as the main window has them.
class FieldWindow : public kv::Window {
 public:
  FieldWindow() : kv::Window("FieldWindow.FieldWindow") {}

 protected:
  void Layout() override { SetProperties_(kv::PropertiesOf(kv::WindowForm{.width = 800, .height = 120})); }
  void CreateControls() override { kv::MakeControls(*this, std::span(kRows)); }

 private:
  static const std::array<kv::ControlRow<FieldWindow>, 2> kRows;
};

const std::array<kv::ControlRow<FieldWindow>, 2> FieldWindow::kRows = {{
    {kv::EditFieldForm{.name = "line", .place = {10, 10, 245, 22}}},
    {kv::EditFieldForm{.name = "area",
                       .place = {10, 40, 750, 42},
                       .tabIndex = 1,
                       .multiline = true,
                       .scrollbarVertical = true}},
}};

// Compares long texts without printing them whole.
::testing::AssertionResult Same(const std::string& actual, const std::string& expected) {
  if (actual == expected) return ::testing::AssertionSuccess();
  // The form with four iterators stops at the end of the shorter text, so the offset is within
  // both and substr cannot throw: "abc" against "ab" gives byte 2.
  const auto [a, e] = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  const auto at = a - actual.begin();
  return ::testing::AssertionFailure()
         << "sizes " << actual.size() << " and " << expected.size() << ", first difference at byte " << at
         << ": \"" << actual.substr(at, 12) << "\" instead of \"" << expected.substr(at, 12) << "\"";
}

// Longer than the pieces that a multi-line field holds a paragraph in.
const std::string kLongLine = [] {
  std::string line;
  // Yields "x0é1é2x3" and so on. The running numbers make a lost or moved piece show up, and the
  // two-byte letters make byte and character positions differ.
  for (int i = 0; line.size() < 40000; ++i) line += (i % 3 == 0 ? "x" : "é") + std::to_string(i);
  return line;
}();

// As long as the pieces in which a multi-line field holds a long paragraph.
constexpr int kPieceLength = 8192;

// The document holds so many blocks, none longer than a piece and none cut
// inside a surrogate pair.
::testing::AssertionResult HeldInPieces(const QTextDocument& document, int blocks) {
  if (document.blockCount() != blocks)
    return ::testing::AssertionFailure() << document.blockCount() << " blocks instead of " << blocks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QString text = block.text();
    if (text.size() > kPieceLength)
      return ::testing::AssertionFailure() << "block " << block.blockNumber() << " holds " << text.size();
    if (!text.isEmpty() && text.back().isHighSurrogate())
      return ::testing::AssertionFailure() << "block " << block.blockNumber() << " ends inside a pair";
  }
  return ::testing::AssertionSuccess();
}

class EditFields : public ::testing::Test {
 protected:
  void SetUp() override {
    window = kv::ImplicitInstance<FieldWindow>("FieldWindow.FieldWindow");
    QWidget* top = kv::testing::TopLevelOf(*window);
    top->activateWindow();
    // A failure here makes GoogleTest skip the test body, which would otherwise send keys to an
    // inactive window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  }
  void TearDown() override {
    // The fixture's own reference must go first, or it would still hold the window when the
    // framework's globals are released.
    window.Release();
    kv::ReleaseFrameworkGlobals();
  }
  kv::EditField& Field(const char* name) { return *window->ControlNamed<kv::EditField>(name); }
  // Needs the view of "area" to be a QPlainTextEdit: the cast gives null for another widget, and
  // the result is dereferenced unchecked.
  QPlainTextEdit& Area() { return *qobject_cast<QPlainTextEdit*>(kv::testing::ViewOf(Field("area"))); }
  // Places the cursor of the multi-line field.
  void PutCursorAt(int position) {
    // textCursor returns a copy, so moving it has no effect until it is set again.
    QTextCursor cursor = Area().textCursor();
    cursor.setPosition(position);
    Area().setTextCursor(cursor);
    Area().setFocus();
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&Area(), key, modifiers);
  }

  kv::Ref<FieldWindow> window;
};

// Every character comes back as it went in: non-breaking spaces, the signs of
// French typography, and long texts; a single-line field up to its limit.
TEST_F(EditFields, GiveBackTheirTextExactly) {
  const std::string atTheLimit = std::string(kv::EditField::kSingleLineLimit - 3, 'n') + "\u00E9\U0001F41F";
  const std::vector<std::string> texts = {
      "24\u00A0°C, «\u00A0doux\u00A0»",
      "a\u202Fb\u2009c",
      std::string(40000, 'n'),
      kLongLine,
      "\r",
      // The limit exactly: the emoji takes two units.
      atTheLimit,
  };
  for (const char* name : {"line", "area"})
    for (const std::string& text : texts) {
      SCOPED_TRACE(std::string(name) + " " + text.substr(0, 20) + " (" + std::to_string(text.size()) +
                   " bytes)");
      EXPECT_TRUE(Field(name).CanHold(text));
      Field(name).Text(text);
      EXPECT_TRUE(Same(Field(name).Text(), text));
    }
  const std::string paragraphs = kLongLine + "\r" + kLongLine + "\r\r";
  Field("area").Text(paragraphs);
  EXPECT_TRUE(Same(Field("area").Text(), paragraphs));
}

// A single-line field holds at most its limit, which every line edit keeps:
// past it a text is cut, typed or pasted, and CanHold tells so beforehand.
TEST_F(EditFields, ASingleLineFieldHoldsNoMoreThanItsLimit) {
  const int limit = kv::EditField::kSingleLineLimit;
  struct Case {
    const char* label;
    std::string text;
    bool holds;
  };
  const std::vector<Case> cases = {
      {"at the limit", std::string(limit, 'a'), true},
      {"one more", std::string(limit + 1, 'a'), false},
      {"CR LF counts once", std::string(limit - 1, 'a') + "\r\n", true},
      {"an emoji counts twice", std::string(limit - 1, 'a') + "\U0001F41F", false},
      {"accents count once", std::string(limit - 1, 'a') + "\u00E9", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Field("line").CanHold(c.text), c.holds);
    EXPECT_TRUE(Field("area").CanHold(c.text));
  }
  Field("line").Text(std::string(limit + 10, 'b'));
  EXPECT_EQ(Field("line").Text(), std::string(limit, 'b'));

  Field("line").Text(std::string(limit - 3, 'c'));
  QWidget* view = kv::testing::ViewOf(Field("line"));
  view->setFocus();
  QTest::keyClick(view, Qt::Key_End);
  QGuiApplication::clipboard()->setText("12345");
  QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Field("line").Text(), std::string(limit - 3, 'c') + "123");
}

// Every line break opens a paragraph of its own, and a long paragraph is held
// in pieces that the text does not show, wherever it stands among the lines.
TEST_F(EditFields, AMultiLineFieldHoldsEachLineAsAParagraphAndALongOneInPieces) {
  // Three pieces each.
  const std::string paragraph(20000, 'n');
  std::string fish = "a", words;
  while (fish.size() < 40000) fish += "\U0001F41F";
  while (words.size() < 20000) words += "mot ";
  struct Case {
    const char* label;
    std::string text, read;
    int blocks;
  };
  const std::vector<Case> cases = {
      {"every kind of line break", "a\r\nb\u2028c\u2029d\ne\rf", "a\rb\rc\rd\re\rf", 6},
      {"long paragraphs among lines", "a\r\n" + paragraph + "\u2028b\rc\u2029" + paragraph + "\n",
       "a\r" + paragraph + "\rb\rc\r" + paragraph + "\r", 10},
      {"a paragraph of a piece", "a\r" + std::string(kPieceLength, 'n') + "\rb",
       "a\r" + std::string(kPieceLength, 'n') + "\rb", 3},
      {"one character more", "a\r" + std::string(kPieceLength + 1, 'n') + "\rb",
       "a\r" + std::string(kPieceLength + 1, 'n') + "\rb", 4},
      {"a long paragraph, then empty lines", paragraph + "\r\n\r\n", paragraph + "\r\r", 5},
      {"empty lines, then a long paragraph", "\r\r" + paragraph, "\r\r" + paragraph, 5},
      {"pairs that a piece's end would cut", fish, fish, 3},
      {"words cut after a blank", words, words, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    Field("area").Text(c.text);
    EXPECT_TRUE(Same(Field("area").Text(), c.read));
    EXPECT_TRUE(HeldInPieces(*Area().document(), c.blocks));
  }
}

// A new text replaces the old one for good: undo brings back neither it nor
// what was typed into it; the cursor starts at the new text's start, and
// typing there goes on as usual.
TEST_F(EditFields, ANewTextIsNoStepToUndo) {
  for (const std::string& text : {std::string("fond\rsurface"), kLongLine + "\r" + kLongLine}) {
    SCOPED_TRACE(text.size());
    Field("area").Text("avant");
    PutCursorAt(5);
    QTest::keyClicks(&Area(), "X");
    Field("area").Text(text);
    EXPECT_EQ(Area().textCursor().position(), 0);
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Same(Field("area").Text(), text));
    QTest::keyClicks(&Area(), "YZ");
    EXPECT_TRUE(Same(Field("area").Text(), "YZ" + text));
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Same(Field("area").Text(), text));
  }
}

TEST_F(EditFields, TypingANonBreakingSpaceKeepsIt) {
  for (const char* name : {"line", "area"}) {
    SCOPED_TRACE(name);
    Field(name).Text("24");
    QWidget* view = kv::testing::ViewOf(Field(name));
    view->setFocus();
    QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
    // The event carries the character as its text, so the test does not depend on a key that
    // produces it.
    QTest::sendKeyEvent(QTest::Click, view, Qt::Key_unknown, QString(QChar(0x00A0)), Qt::NoModifier);
    QTest::keyClicks(view, "C");
    EXPECT_TRUE(Same(Field(name).Text(), "24\u00A0C"));
  }
}

// At the breaks between the pieces of a long paragraph the editing keys act
// as if there were none: the break is no part of the text.
class LongParagraph : public EditFields {
 protected:
  void SetUp() override {
    EditFields::SetUp();
    // Gives text[i] = i % 10. Neighbours differ, so removing the wrong one of two adjacent
    // characters is noticed.
    for (int i = 0; text.size() < 20000; ++i) text += std::to_string(i % 10);
    Field("area").Text(text);
    ASSERT_GT(Area().document()->blockCount(), 1) << "the paragraph is held in pieces";
    // Document positions: the break between the pieces takes one.
    breakAt = Area().document()->begin().next().position() - 1;
  }
  // Both helpers take indexes into text, not document positions. Up to breakAt the two agree;
  // beyond the break a position is one more than its index.
  std::string Without(std::size_t index) const { return text.substr(0, index) + text.substr(index + 1); }
  std::string With(std::size_t index, const std::string& inserted) const {
    return text.substr(0, index) + inserted + text.substr(index);
  }

  std::string text;
  int breakAt = 0;  // the document position of the break, after text[breakAt - 1]
};

TEST_F(LongParagraph, BackspaceAndDeleteTakeTheCharacterBeyondTheBreak) {
  // This is the start of the second piece. The character before it in the text is text[breakAt -
  // 1], the last one of the first piece, and the break itself must not use up the key.
  PutCursorAt(breakAt + 1);
  Press(Qt::Key_Backspace);
  EXPECT_TRUE(Same(Field("area").Text(), Without(breakAt - 1)));
  // breakAt is kept from SetUp, so this relies on the same text being split at the same place
  // again.
  Field("area").Text(text);
  PutCursorAt(breakAt);
  Press(Qt::Key_Delete);
  EXPECT_TRUE(Same(Field("area").Text(), Without(breakAt)));
}

TEST_F(LongParagraph, ArrowsCrossTheBreakInOneStep) {
  // Positions breakAt and breakAt + 1 are the same place in the text, index breakAt. One step
  // right must therefore reach index breakAt + 1, and one step left from the other side index
  // breakAt - 1.
  PutCursorAt(breakAt);
  Press(Qt::Key_Right);
  QTest::keyClicks(&Area(), "Z");
  EXPECT_TRUE(Same(Field("area").Text(), With(breakAt + 1, "Z")));
  Field("area").Text(text);
  PutCursorAt(breakAt + 1);
  Press(Qt::Key_Left);
  QTest::keyClicks(&Area(), "Y");
  EXPECT_TRUE(Same(Field("area").Text(), With(breakAt - 1, "Y")));
}

// Inside a piece too, the lines after the first of a paste are lines of their own.
TEST_F(LongParagraph, ReturnAndPasteOpenLinesWhereverTheyGoIn) {
  struct Case {
    const char* label;
    std::function<void()> act;
    std::string inserted;
  };
  const std::vector<Case> cases = {
      {"Return", [&] { Press(Qt::Key_Return); }, "\r"},
      {"paste",
       [&] {
         QGuiApplication::clipboard()->setText("x\ny\r\nz");
         Area().paste();
       },
       "x\ry\rz"},
  };
  for (const Case& c : cases)
    for (int at : {breakAt, breakAt + 1, breakAt + 5}) {
      SCOPED_TRACE(std::string(c.label) + " at " + std::to_string(at));
      Field("area").Text(text);
      PutCursorAt(at);
      c.act();
      const std::size_t index = at > breakAt ? at - 1 : at;
      EXPECT_TRUE(Same(Field("area").Text(), With(index, c.inserted)));
    }
}

TEST_F(LongParagraph, CopyPasteAndUndoKeepTheTextExact) {
  QTextCursor selection = Area().textCursor();
  selection.setPosition(breakAt - 3);
  selection.setPosition(breakAt + 4, QTextCursor::KeepAnchor);
  Area().setTextCursor(selection);
  Area().copy();
  // The selection spans seven positions, one of them the break, so six characters are copied and
  // no line feed among them.
  EXPECT_TRUE(Same(QGuiApplication::clipboard()->text().toStdString(), text.substr(breakAt - 3, 6)));

  // The line feed is a real line break and comes back as a carriage return, unlike the breaks
  // inside the pasted long lines, which must not appear.
  QGuiApplication::clipboard()->setText(QString::fromStdString(kLongLine + "\n" + kLongLine));
  PutCursorAt(0);
  Area().paste();
  EXPECT_TRUE(Same(Field("area").Text(), kLongLine + "\r" + kLongLine + text));
  // A single undo must take back the whole paste, including any splitting into pieces that it
  // caused.
  Area().undo();
  EXPECT_TRUE(Same(Field("area").Text(), text));
  Area().redo();
  EXPECT_TRUE(Same(Field("area").Text(), kLongLine + "\r" + kLongLine + text));
}

}  // namespace
