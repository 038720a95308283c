#include "app/App.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "kv/ImplicitInstance.h"
#include "kv/Runtime.h"
#include "kv/testing/Native.h"
#include "tests/support/ScriptedDialogs.h"
#include "windows/splash/Splash.h"

namespace {

struct Ending {
  const char* name;
  bool byCloseBox;
  qint64 earliest, latest;  // milliseconds from the Open event
  friend void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }
};

class AppOpen : public ::testing::TestWithParam<Ending> {
 protected:
  void TearDown() override { kv::ReleaseFrameworkGlobals(); }
  quorvane::testing::ScriptedDialogs dialogs;
};

// The Open event shows the splash modally, and returns once the splash has
// closed: by its timer, exactly 2000 ms after arming it (a coarse timer may
// fire up to 5% early), or at once by its close box.
TEST_P(AppOpen, ShowsTheSplashModallyUntilItCloses) {
  const Ending& ending = GetParam();
  std::weak_ptr<kv::Window> shown;
  bool modal = false;
  QTimer::singleShot(100, [&] {
    kv::Ref<kv::Window> splash = kv::GetImplicitWindow_("Splash.Splash");
    ASSERT_FALSE(splash.IsNil());
    shown = splash.Shared();
    modal = QApplication::activeModalWidget() == kv::testing::TopLevelOf(*splash);
    if (ending.byCloseBox) kv::testing::TopLevelOf(*splash)->close();
  });
  QElapsedTimer clock;
  clock.start();
  kv::New<quorvane::App>()->Event_Open();
  const qint64 elapsed = clock.elapsed();
  EXPECT_GE(elapsed, ending.earliest);
  EXPECT_LE(elapsed, ending.latest);
  EXPECT_TRUE(modal);
  EXPECT_TRUE(kv::GetImplicitWindow_("Splash.Splash").IsNil());
  EXPECT_TRUE(shown.expired()) << "the splash instance has ended";
  EXPECT_TRUE(dialogs.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(Endings, AppOpen,
                         ::testing::Values(Ending{"ByItsTimer", false, 2000, 3000},
                                           Ending{"ByItsCloseBox", true, 100, 1500}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
