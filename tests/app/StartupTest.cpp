#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/FileTypes.h"
#include "app/Startup.h"
#include "kv/FileType.h"
#include "kv/ImplicitInstance.h"
#include "kv/Runtime.h"
#include "kv/testing/Native.h"
#include "kv/testing/Seam.h"
#include "tests/support/ScriptedDialogs.h"
#include "windows/shared/Module1.h"
#include "windows/shared/ResourcePictures.h"
#include "windows/window1/MenuBar1.h"
#include "windows/window1/Window1.h"

namespace {

using quorvane::Module1::iscreated;
using quorvane::Module1::thename;

// How the user asks to quit.
struct QuitWay {
  const char* name;
  std::function<void(class quorvane::Window1&)> quit;
  friend void PrintTo(const QuitWay& way, std::ostream* out) { *out << way.name; }
};

void ClickQuitter(class quorvane::Window1& window) {
  QTest::mouseClick(kv::testing::ViewOf(*window.ControlNamed("BevelButton10")), Qt::LeftButton);
}
void ChooseQuitItem(class quorvane::Window1& window) { window.FileQuit()->StandardAction(); }
void PressQuitShortcut(class quorvane::Window1& window) {
  QWidget* top = kv::testing::TopLevelOf(window);
  top->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(top));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
}

// A quit that does not happen fails the test instead of hanging it. The timer
// ends with the test, so that it cannot end a later one.
class QuitGuard {
 public:
  QuitGuard() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] { kv::Quit(3); });
    timer_.start(10000);
  }

 private:
  QTimer timer_;
};

class QuitTest : public ::testing::TestWithParam<QuitWay> {};

// The whole run, from the entry routine to its result, with the user's part
// played by a timer inside the event loop.
TEST_P(QuitTest, RunsTheReleaseSequenceAndExitsWithZero) {
  quorvane::testing::ScriptedDialogs dialogs;
  bool firstHandlerSawEmptyGlobals = false;
  bool windowsWentFirst = false;
  bool quitRan = false;
  std::weak_ptr<class quorvane::MenuBar1> menuBar;
  std::weak_ptr<kv::Picture> background;

  QTimer::singleShot(0, [&] {
    firstHandlerSawEmptyGlobals = thename.empty() && !iscreated;
    kv::Ref<class quorvane::Window1> window = quorvane::Window1();
    EXPECT_EQ(kv::testing::TopLevelOf(*window)->windowTitle(),
              QString("Outil de génération de fiches poisson"));
    EXPECT_EQ(kv::testing::ContentOf(*window)->size(), QSize(877, 626));
    menuBar = quorvane::MenuBar1().Shared();
    background = quorvane::fond1().Shared();
    thename = "Betta.html";
    // The framework's windows are released before the program's globals.
    QObject::connect(kv::testing::TopLevelOf(*window), &QObject::destroyed, [&] {
      windowsWentFirst = !kv::GetImplicitObject_("MenuBar1").IsNil() && thename == "Betta.html";
    });
    GetParam().quit(*window);
    quitRan = true;
  });

  QuitGuard guard;
  EXPECT_EQ(quorvane::percent_main(), 0);
  EXPECT_TRUE(quitRan);
  EXPECT_TRUE(firstHandlerSawEmptyGlobals);
  EXPECT_TRUE(windowsWentFirst);
  EXPECT_TRUE(kv::GetImplicitWindow_("Window1.Window1").IsNil());
  EXPECT_TRUE(kv::GetImplicitObject_("MenuBar1").IsNil());
  EXPECT_TRUE(menuBar.expired()) << "the menu bar is gone with its last reference";
  EXPECT_TRUE(background.expired()) << "the pictures' caches are released too";
  EXPECT_TRUE(thename.empty());
  EXPECT_TRUE(dialogs.Messages().empty()) << "quitting asks nothing";
}

INSTANTIATE_TEST_SUITE_P(Ways, QuitTest,
                         ::testing::Values(QuitWay{"QuitterButton", &ClickQuitter},
                                           QuitWay{"QuitMenuItem", &ChooseQuitItem},
                                           QuitWay{"QuitShortcut", &PressQuitShortcut}),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole run with a look every 20 ms: the file types are registered
// before the first event, then the splash stands modally in front of the main
// window and goes by itself, and the main window is left alone.
TEST(Startup, ShowsTheSplashInFrontOfTheMainWindowAndRegistersTheFileTypesUntilQuit) {
  quorvane::testing::ScriptedDialogs dialogs;
  std::vector<kv::FileTypeRegistration> registered;
  bool splashSeen = false, splashModal = false, mainOpenBehind = false, mainAloneAfter = false;
  QElapsedTimer clock;
  qint64 splashShownFor = 0;

  QTimer::singleShot(0, [&] { registered = kv::RegisteredFileTypes(); });
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    kv::Ref<kv::Window> splash = kv::GetImplicitWindow_("Splash.Splash");
    if (splash && !splashSeen) {
      splashSeen = true;
      clock.start();
      splashModal = QApplication::activeModalWidget() == kv::testing::TopLevelOf(*splash);
      mainOpenBehind = !kv::GetImplicitWindow_("Window1.Window1").IsNil();
    } else if (!splash && splashSeen) {
      splashShownFor = clock.elapsed();
      int visible = 0;
      for (QWidget* top : QApplication::topLevelWidgets()) visible += top->isVisible() ? 1 : 0;
      mainAloneAfter = visible == 1 && !kv::GetImplicitWindow_("Window1.Window1").IsNil();
      kv::Quit(0);
    }
  });
  look.start(20);
  QuitGuard guard;
  EXPECT_EQ(quorvane::percent_main(), 0);

  EXPECT_EQ(registered,
            (std::vector<kv::FileTypeRegistration>{
                {"text/plain", "????", "TEXT",
                 ".asc;.ascii;.bas;.c;.class;.cp;.cpp;.h;.hp;.hpp;.i3;.java;.m2;.m3;.mak;.text;.txt;"
                 ".wmk;.sav"},
                {"qvType", "Quor", "TEXT", ".sav"},
            }));
  EXPECT_TRUE(splashSeen);
  EXPECT_TRUE(splashModal);
  EXPECT_TRUE(mainOpenBehind);
  EXPECT_GT(splashShownFor, 1500);
  EXPECT_LT(splashShownFor, 3000);
  EXPECT_TRUE(mainAloneAfter);
  EXPECT_TRUE(kv::RegisteredFileTypes().empty()) << "released at quit";
  EXPECT_TRUE(quorvane::FileTypes::pTextPlain.IsNil());
  EXPECT_TRUE(quorvane::FileTypes::pQuorvane.IsNil());
  EXPECT_TRUE(dialogs.Messages().empty());
}

// A start-up that fails is reported once while the program still holds its
// globals, which are then released as after a quit, and the status is 1.
TEST(Startup, AnErrorDuringStartUpIsReportedThenTheProgramEndsAsAfterAQuitWithStatusOne) {
  std::vector<std::string> messages;
  bool typesHeldAtTheReport = false;
  kv::testing::SetDialogResponder(
      [&](const kv::testing::DialogRequest& request) -> std::optional<std::string> {
        messages.push_back(request.text);
        typesHeldAtTheReport = kv::RegisteredFileTypes().size() == 2;
        return std::nullopt;
      });
  // An executable with no folder above its own: the main window's background
  // picture finds no Resources folder and meets a nil object.
  kv::testing::SetExecutableFile("/quorvane");
  QuitGuard guard;
  const int status = quorvane::percent_main();
  kv::testing::SetExecutableFile("");
  kv::testing::SetDialogResponder(nullptr);

  EXPECT_EQ(status, 1);
  EXPECT_EQ(messages, (std::vector<std::string>{"Erreur non traitée\u00A0: un objet attendu est absent "
                                                "(NilObjectException). Le programme va se terminer."}));
  EXPECT_TRUE(typesHeldAtTheReport);
  EXPECT_TRUE(kv::RegisteredFileTypes().empty());
  EXPECT_TRUE(quorvane::FileTypes::pTextPlain.IsNil());
  EXPECT_TRUE(quorvane::FileTypes::pQuorvane.IsNil());
  EXPECT_TRUE(kv::GetImplicitObject_("MenuBar1").IsNil());
  EXPECT_TRUE(kv::GetImplicitWindow_("Window1.Window1").IsNil());
  EXPECT_TRUE(thename.empty());
}

// The browser engine is loaded only once a card is shown.
TEST(Startup, OpensTheMainWindowWithoutTheBrowserEngine) {
  quorvane::percent_initialize();
  kv::Ref<class quorvane::Window1> window = quorvane::Window1();
  ASSERT_TRUE(kv::testing::TopLevelOf(*window)->isVisible());
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    EXPECT_EQ(line.find("libkvhtmlviewer"), std::string::npos) << line;
    EXPECT_EQ(line.find("libQt6WebEngine"), std::string::npos) << line;
  }
  window.Release();
  quorvane::percent_finalize();
}

TEST(Startup, ClassDescriptionsComeBeforeAnyObjectAndTheProgramsFollowThePlatforms) {
  quorvane::percent_initialize();
  const auto& classes = kv::RegisteredClasses();
  auto app = std::find_if(classes.begin(), classes.end(), [](auto& c) { return c.name == "App"; });
  ASSERT_NE(app, classes.end());
  EXPECT_TRUE(std::any_of(classes.begin(), app, [](auto& c) { return c.name == "Window"; }));
  EXPECT_TRUE(kv::GetImplicitWindow_("Window1.Window1").IsNil()) << "describing classes creates nothing";
  kv::ReleaseFrameworkGlobals();
  EXPECT_TRUE(kv::RegisteredClasses().empty());
}

}  // namespace
