#pragma once

#include <QString>
#include <QWidget>
#include <string>
#include <string_view>

#include "tests/support/MainWindowFixture.h"

namespace quorvane::testing {

// The main window made active, so that the keyboard focus and typed keys reach it.
class EditorFixture : public MainWindowFixture {
 protected:
  void SetUp() override;
  // Makes the main window the active one, as a window manager would.
  void Activate() const;

  // The name of the control that holds the keyboard focus; empty when none does.
  std::string FocusedControl() const;

  // Keys typed at the widget that has the focus.
  static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  static void Type(const QString& text);

  static QString Clipboard();
  static void Clipboard(const QString& text);
};

}  // namespace quorvane::testing
