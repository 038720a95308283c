#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <filesystem>
#include <string>

#include "kv/Controls.h"
#include "tests/support/ScriptedDialogs.h"
#include "windows/window1/Window1.h"

namespace quorvane::testing {

// A fresh main window on a program folder of the test's own, with its dialogs
// answered by a script. Closing everything afterwards leaves no state behind.
class MainWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  kv::EditField& Field(std::string_view name) const { return *window->Field(name); }
  kv::RadioButton& Difficulty(int index) const {
    return *window->ControlNamed<kv::RadioButton>("diffchoice", index);
  }
  // The view of the control of that name outside any control array.
  QWidget* View(std::string_view name) const;
  // Clicks the control of that name as a user would (a button, or a field to focus it).
  void Click(std::string_view name) const;
  // Lets queued events (deferred deletions, timers due now) run.
  static void ProcessEvents();

  std::filesystem::path programFolder;
  ScriptedDialogs dialogs;
  kv::Ref<class Window1> window;
};

}  // namespace quorvane::testing
