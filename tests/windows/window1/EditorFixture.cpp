/*
 * Gives keyboard tests an active main window and sends their keys to whichever widget has the
 * focus at that moment. SetUp activates the window once, and a test calls Activate again after a
 * popup has taken the activation away.
 */
#include "tests/windows/window1/EditorFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "kv/testing/Native.h"

namespace quorvane::testing {

void EditorFixture::SetUp() {
  MainWindowFixture::SetUp();
  // A fatal failure in the base set-up returns only from that function, so it is checked before
  // the window is touched.
  if (HasFatalFailure()) return;
  Activate();
}

void EditorFixture::Activate() const {
  QWidget* top = kv::testing::TopLevelOf(*window);
  ASSERT_NE(top, nullptr);
  top->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  // Without a window manager a closed popup may keep the activation to itself.
  QApplication::setActiveWindow(top);
}

std::string EditorFixture::FocusedControl() const {
  QWidget* focused = QApplication::focusWidget();
  if (focused == nullptr) return "";
  for (const kv::Ref<kv::Control>& control : window->Controls()) {
    QWidget* view = kv::testing::ViewOf(*control);
    // The focus may sit on a widget inside the control's view, hence the ancestor test.
    if (view != nullptr && (view == focused || view->isAncestorOf(focused))) return control->Name();
  }
  return "(not a control)";
}

namespace {

QWidget* FocusedWidget() {
  QWidget* focused = QApplication::focusWidget();
  EXPECT_NE(focused, nullptr) << "no widget has the focus";
  return focused;
}

}  // namespace

void EditorFixture::Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  // The expectation in FocusedWidget does not stop the test, so a null widget is skipped here.
  if (QWidget* focused = FocusedWidget()) QTest::keyClick(focused, key, modifiers);
}

void EditorFixture::Type(const QString& text) {
  QWidget* focused = FocusedWidget();
  if (focused == nullptr) return;
  // Qt names a Latin-1 key after its capital letter; the event carries the letter typed.
  for (QChar letter : text)
    QTest::sendKeyEvent(QTest::Click, focused, Qt::Key(letter.toUpper().unicode()), QString(letter),
                        Qt::NoModifier);
}

QString EditorFixture::Clipboard() { return QGuiApplication::clipboard()->text(); }

void EditorFixture::Clipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace quorvane::testing
