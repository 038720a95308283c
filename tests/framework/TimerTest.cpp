/*
 * Checks when a kv::Timer fires and how its life is tied to its window. ClockWindow makes a
 * NotingTimer and counts its Actions, while the timer notes each window it is handed. The fixture
 * opens the window as an implicit instance, and RunLoopFor lets time pass, since a timer fires
 * only while an event loop runs.
 */
#include "kv/Timer.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <string>
#include <vector>

#include "kv/ImplicitInstance.h"
#include "kv/Runtime.h"
#include "kv/Window.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

constexpr const char* kClockWindow = "ClockWindow.ClockWindow";

// A timer class of the window's own that notes what its window hands it.
class NotingTimer : public kv::Timer, public kv::PaneChild_ {
 public:
  // The stored reference owns the window while the window holds the timer as a control. Being
  // handed nil is what breaks this circle, so the assignment must also happen for nil.
  void SetWindow_(kv::Ref<kv::Window> window) override {
    handed.push_back(window.IsNil() ? "nil" : window->FullClassName());
    owner = std::move(window);
  }
  kv::Ref<kv::Window> Window() const override { return owner; }
  std::int32_t Index_() const override { return index; }
  void SetIndex_(std::int32_t value) override { index = value; }

  std::vector<std::string> handed;
  // Starts at a value other than the kNoIndex expected later, so the test sees that registration
  // set it.
  std::int32_t index = 0;
  kv::Ref<kv::Window> owner;
};

// A window with one timer that counts its Actions; the Action may close the window.
class ClockWindow : public kv::Window {
 public:
  ClockWindow() : kv::Window(kClockWindow) {}
  int actions = 0;
  bool closeOnAction = false;

 protected:
  void CreateControls() override {
    kv::Ref<NotingTimer> timer = New_<NotingTimer>();
    AddControl_("Clock", timer);
    kv::InstallInstanceEventHandler_(*ControlNamed("Clock"), "Action", [this](kv::Control& me) {
      ++actions;
      // Window() returns a reference of its own, which lasts until the end of this statement. The
      // window therefore stays alive during Close, even when the timer gives up its owner in the
      // middle of it.
      if (closeOnAction) static_cast<NotingTimer&>(me).Window()->Close();
    });
  }
};

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window = kv::ImplicitInstance<ClockWindow>(kClockWindow);
    timer = window->ControlNamed<NotingTimer>("Clock");
    ASSERT_FALSE(timer.IsNil());
  }
  void TearDown() override {
    timer.Release();
    window.Release();
    kv::ReleaseFrameworkGlobals();
  }
  static void RunLoopFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
  }

  quorvane::testing::ScriptedDialogs dialogs;
  kv::Ref<ClockWindow> window;
  kv::Ref<NotingTimer> timer;
};

TEST_F(TimerTest, ModeZeroNeverFiresOneFiresOnceAndTwoKeepsFiring) {
  struct Case {
    std::int32_t mode;
    // In 150 ms a period of 15 ms fits ten times, hence at most 10 Actions for Mode 2. Two are
    // enough to tell repeating from firing once, and leave room for a slow machine.
    int fewest, most;
    std::int32_t modeAfter;
  };
  // Ten periods of 15 ms each.
  for (const Case& c : {Case{0, 0, 0, 0}, Case{1, 1, 1, 0}, Case{2, 2, 10, 2}}) {
    SCOPED_TRACE("Mode " + std::to_string(c.mode));
    window->actions = 0;
    timer->Period(15);
    timer->Mode(c.mode);
    RunLoopFor(150);
    EXPECT_GE(window->actions, c.fewest);
    EXPECT_LE(window->actions, c.most);
    EXPECT_EQ(timer->Mode(), c.modeAfter);
    // Stops the repeating timer, so that no late Action is counted in another round.
    timer->Mode(0);
  }
}

TEST_F(TimerTest, APeriodCountsFromTheSettingOfTheMode) {
  timer->Period(200);
  timer->Mode(1);
  RunLoopFor(120);
  timer->Mode(1);  // set again: the 200 ms start anew
  // By now 240 ms have passed since the first setting but only 120 since the second, so a timer
  // that had not started anew would have fired. The next 200 ms bring it to 320, past one period.
  RunLoopFor(120);
  EXPECT_EQ(window->actions, 0);
  RunLoopFor(200);
  EXPECT_EQ(window->actions, 1);
}

TEST_F(TimerTest, ItsWindowIsHandedOverOnRegistrationAndTakenBackOnClose) {
  EXPECT_EQ(timer->handed, (std::vector<std::string>{kClockWindow}));
  EXPECT_EQ(timer->Index_(), kv::kNoIndex);
  timer->Period(10);
  timer->Mode(2);
  window->Close();
  window->Close();  // closing a closed window does nothing
  // The second Close hands over nothing: there is one "nil", not two.
  EXPECT_EQ(timer->handed, (std::vector<std::string>{kClockWindow, "nil"}));
  EXPECT_EQ(timer->Mode(), 0) << "closing the window stops its timer";
  RunLoopFor(50);
  EXPECT_EQ(window->actions, 0) << "no Action reaches an ended window";
}

TEST_F(TimerTest, AnActionThatClosesItsWindowEndsTheWindowAndItsTimer) {
  // Weak pointers watch both objects without keeping them alive. The fixture's own references are
  // released below, so that only those held by the window, the timer and the framework are left.
  std::weak_ptr<ClockWindow> ended = window.Shared();
  std::weak_ptr<NotingTimer> stopped = timer.Shared();
  window->closeOnAction = true;
  timer->Period(10);
  timer->Mode(2);
  timer.Release();
  window.Release();
  RunLoopFor(60);
  // Carries out deletions still deferred to the event loop before the pointers are checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(ended.expired()) << "the timer kept its window alive";
  EXPECT_TRUE(stopped.expired());
  EXPECT_TRUE(dialogs.Messages().empty());
}

}  // namespace
