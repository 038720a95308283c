/*
 * Runs one scenario for the help window and the information window: open, bring forward, close,
 * open again. The window is looked up by its class name before and after each step, which shows
 * whether a click made a new instance or used the open one. Each window is closed once by its own
 * button and once by its close box, since both ways must end the instance.
 */
#include <QApplication>
#include <QTest>
#include <string>

#include "kv/ImplicitInstance.h"
#include "kv/testing/Native.h"
#include "tests/support/MainWindowFixture.h"

namespace quorvane::testing {
namespace {

struct Opener {
  const char* button;
  const char* windowClass;
  const char* title;
  bool byCloseBox;  // else by its button "fermer"
};

// Googletest finds this by its name and uses it to print the parameter in readable form.
void PrintTo(const Opener& opener, std::ostream* out) {
  *out << opener.button << (opener.byCloseBox ? " close box" : " fermer");
}

class SecondaryWindows : public MainWindowFixture, public ::testing::WithParamInterface<Opener> {
 protected:
  // Gives nil when no such window is open, so it can also prove that one has gone.
  kv::Ref<kv::Window> Open() const { return kv::GetImplicitWindow_(GetParam().windowClass); }
  static void Activate(QWidget* top) {
    top->activateWindow();
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  }
};

TEST_P(SecondaryWindows, OneWindowBroughtForwardByASecondClickAndANewOneAfterItCloses) {
  const Opener& opener = GetParam();
  Click(opener.button);
  kv::Ref<kv::Window> first = Open();
  ASSERT_FALSE(first.IsNil());
  QWidget* top = kv::testing::TopLevelOf(*first);
  EXPECT_EQ(top->windowTitle(), QString::fromUtf8(opener.title));
  EXPECT_TRUE(top->isVisible());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window stays usable";

  EXPECT_TRUE(QTest::qWaitForWindowActive(top)) << "it opens in front";

  // The main window has to be in front first, or the second click would have nothing to bring
  // forward.
  Activate(kv::testing::TopLevelOf(*window));
  Click(opener.button);
  EXPECT_EQ(Open(), first) << "the open window, not a new one";
  EXPECT_TRUE(QTest::qWaitForWindowActive(top)) << "brought forward";

  if (opener.byCloseBox) {
    top->close();
  } else {
    QTest::mouseClick(kv::testing::ViewOf(*first->ControlNamed("PushButton1")), Qt::LeftButton);
  }
  EXPECT_FALSE(first->IsOpen());
  EXPECT_TRUE(Open().IsNil());
  std::weak_ptr<kv::Window> ended = first.Shared();
  // The test's own reference would keep the window alive, so it is dropped, and pending events are
  // run, before the weak pointer is checked.
  first.Release();
  ProcessEvents();
  EXPECT_TRUE(ended.expired()) << "closing ends the instance";

  Click(opener.button);
  ASSERT_FALSE(Open().IsNil()) << "the next click builds a new one";
  EXPECT_TRUE(Open()->IsOpen());
  EXPECT_TRUE(dialogs.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    HelpAndInformation, SecondaryWindows,
    ::testing::Values(Opener{"BevelButton8", "helpwin.helpwin", "Aide", false},
                      Opener{"BevelButton8", "helpwin.helpwin", "Aide", true},
                      Opener{"BevelButton1", "Quorvaneinfo.Quorvaneinfo", "Informations sur Quorvane", false},
                      Opener{"BevelButton1", "Quorvaneinfo.Quorvaneinfo", "Informations sur Quorvane", true}),
    [](const auto& info) {
      // Test names may not hold the dot of the class name. The first four letters and the way of
      // closing give distinct names such as "helpCloseBox" and "QuorFermer".
      return std::string(info.param.windowClass).substr(0, 4) +
             (info.param.byCloseBox ? "CloseBox" : "Fermer");
    });

}  // namespace
}  // namespace quorvane::testing
