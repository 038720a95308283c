/*
 * Takes one small window class through its life in the framework: built on first request, shared
 * while open, forgotten once closed, and kept open when a handler fails. The tests get the window
 * through Probe(), act on it by framework calls or native mouse clicks, and look at the Qt widgets
 * beneath it through kv::testing. The window reports back through static members, which outlive
 * each instance, so SetUp resets them before every test.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "kv/Controls.h"
#include "kv/ImplicitInstance.h"
#include "kv/Runtime.h"
#include "kv/Window.h"
#include "kv/testing/Native.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

constexpr const char* kProbeClass = "ProbeWindow.ProbeWindow";

// A small window that notes its construction events and holds one button
// whose handler fails.
class ProbeWindow : public kv::Window {
 public:
  ProbeWindow() : kv::Window(kProbeClass) {}
  static inline std::vector<std::string> events;
  static inline int clicks = 0;

 protected:
  // closeBox is read while the window is being built, so a test has to set it before it calls
  // Probe().
  void Layout() override {
    events.push_back("Layout");
    SetProperties_(kv::PropertyList()
                       .Integer("Width", 300)
                       .Integer("Height", 120)
                       .String("Title", "Sonde")
                       .Boolean("Visible", true)
                       .Boolean("CloseButton", closeBox)
                       .Boolean("Resizeable", false));
  }
  void CreateControls() override {
    events.push_back("CreateControls");
    kv::Ref<kv::BevelButton> button = New_<kv::BevelButton>();
    button->Constructor();
    AddControl_("Boom", button);
    ControlNamed("Boom")->SetProperties_(kv::PropertyList()
                                             .Integer("Left", 10)
                                             .Integer("Top", 10)
                                             .Integer("Width", 80)
                                             .Integer("Height", 22)
                                             .String("Caption", "Boom"));
    // The first click meets a nil object; the second throws what is no std::exception.
    kv::InstallInstanceEventHandler_(*ControlNamed("Boom"), "Action", [](kv::Control&) {
      // The count goes up before either failure, so both clicks are counted: the first makes it 1
      // and goes on to the nil object, the second makes it 2 and throws.
      if (++clicks == 2) throw 42;
      kv::Ref<kv::Control> missing = nullptr;
      missing->Name();  // raises NilObjectException
    });
  }
  void Event_Open() override { events.push_back("Open"); }

 public:
  static inline bool closeBox = true;
};

kv::Ref<ProbeWindow> Probe() { return kv::ImplicitInstance<ProbeWindow>(kProbeClass); }

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProbeWindow::events.clear();
    ProbeWindow::clicks = 0;
    ProbeWindow::closeBox = true;
  }
  void TearDown() override {
    // The globals go first, because letting windows go may queue deferred deletions; outside an
    // event loop Qt leaves those pending until they are sent by hand.
    kv::ReleaseFrameworkGlobals();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // As a member it is destroyed after TearDown has run, so messages raised while windows are let
  // go are still caught by the script.
  quorvane::testing::ScriptedDialogs dialogs;
};

TEST_F(WindowTest, ConstructionRunsItsEventsInOrderBeforeTheAccessorReturns) {
  kv::Ref<ProbeWindow> window = Probe();
  EXPECT_EQ(ProbeWindow::events, (std::vector<std::string>{"Layout", "CreateControls", "Open"}));
  EXPECT_TRUE(window->IsOpen());
  EXPECT_TRUE(kv::testing::TopLevelOf(*window)->isVisible());
  EXPECT_EQ(kv::testing::ContentOf(*window)->size(), QSize(300, 120));
  EXPECT_EQ(kv::testing::TopLevelOf(*window)->windowTitle(), QString("Sonde"));
}

TEST_F(WindowTest, OneInstancePerClassWhileItIsOpen) {
  kv::Ref<ProbeWindow> first = Probe();
  kv::Ref<ProbeWindow> second = Probe();
  EXPECT_EQ(first, second);
  EXPECT_EQ(ProbeWindow::events.size(), 3u) << "the open window must not be built again";
  EXPECT_EQ(kv::GetImplicitWindow_(kProbeClass), kv::Ref<kv::Window>(first));
}

TEST_F(WindowTest, AClosedWindowIsForgottenAndTheNextAccessorCallBuildsANewOne) {
  std::weak_ptr<ProbeWindow> closed;
  {
    // Only the weak pointer leaves this block; a strong reference held any longer would itself
    // keep the closed window alive.
    kv::Ref<ProbeWindow> window = Probe();
    closed = window.Shared();
    window->Close();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(kv::GetImplicitWindow_(kProbeClass).IsNil());
  }
  EXPECT_TRUE(closed.expired()) << "closing ends the instance once nobody holds it";
  ProbeWindow::events.clear();
  kv::Ref<ProbeWindow> fresh = Probe();
  EXPECT_EQ(ProbeWindow::events, (std::vector<std::string>{"Layout", "CreateControls", "Open"}));
}

TEST_F(WindowTest, TheCloseBoxClosesOnlyAWindowThatHasOne) {
  for (bool closeBox : {true, false}) {
    SCOPED_TRACE(closeBox ? "with a close box" : "without a close box");
    ProbeWindow::closeBox = closeBox;
    kv::Ref<ProbeWindow> window = Probe();
    kv::testing::TopLevelOf(*window)->close();
    EXPECT_EQ(window->IsOpen(), !closeBox);
    // In the first round the window is closed already and a second Close() must do no harm; in the
    // second round this ends the window that ignored the native close.
    window->Close();
  }
}

TEST_F(WindowTest, AnErrorInAHandlerIsReportedOnceAndTheLoopGoesOn) {
  kv::Ref<ProbeWindow> window = Probe();
  QWidget* button = kv::testing::ViewOf(*window->ControlNamed("Boom"));
  QEventLoop loop;
  // The clicks come from timers so that the handler fails inside loop.exec(), where an escaping
  // exception would meet the event loop. Both are due before the exit at 10 ms, whose code 7 tells
  // this ending from another.
  QTimer::singleShot(0, [&] { QTest::mouseClick(button, Qt::LeftButton); });
  QTimer::singleShot(5, [&] { QTest::mouseClick(button, Qt::LeftButton); });
  QTimer::singleShot(10, [&] { loop.exit(7); });
  EXPECT_EQ(loop.exec(), 7) << "the loop ended by itself";
  EXPECT_EQ(ProbeWindow::clicks, 2);
  ASSERT_EQ(dialogs.Messages().size(), 2u) << "one report per failed click";
  EXPECT_NE(dialogs.Messages()[0].find("NilObjectException"), std::string::npos) << dialogs.Messages()[0];
  EXPECT_NE(dialogs.Messages()[1].find("unknown type"), std::string::npos) << dialogs.Messages()[1];
  EXPECT_TRUE(window->IsOpen());
}

TEST_F(WindowTest, ShowModalReturnsOnceTheWindowHasClosedWhileTimersRun) {
  kv::Ref<ProbeWindow> window = Probe();
  bool timerRan = false;
  // Queued before ShowModal(), which blocks the test until the window has closed: without this
  // timer nothing here would close it.
  QTimer::singleShot(20, [&] {
    timerRan = true;
    window->Close();
  });
  window->ShowModal();
  EXPECT_TRUE(timerRan);
  EXPECT_FALSE(window->IsOpen());
}

TEST_F(WindowTest, ControlsAreFoundByNameAndIndexAndAMissingOneIsNil) {
  kv::Ref<ProbeWindow> window = Probe();
  EXPECT_EQ(window->ControlNamed<kv::BevelButton>("Boom")->Caption(), "Boom");
  EXPECT_TRUE(window->ControlNamed("Boom", 0).IsNil()) << "Boom belongs to no control array";
  EXPECT_TRUE(window->ControlNamed<kv::EditField>("Boom").IsNil()) << "Boom is no edit field";
  EXPECT_THROW(window->ControlNamed("nothing")->Name(), kv::NilObjectException);
  EXPECT_THROW(kv::InstallInstanceEventHandler_(*window->ControlNamed("Boom"), "Paint", [](kv::Control&) {}),
               kv::UnsupportedOperationException);
}

TEST_F(WindowTest, AMalformedListChangesNothing) {
  kv::Ref<ProbeWindow> window = Probe();
  std::vector<std::uint8_t> truncated =
      kv::PropertyList().String("Title", "Autre").Integer("Width", 500).Bytes();
  // Without its last byte the list breaks off after a whole Title entry; a title still reading
  // "Sonde" shows that the list is checked to its end before the first property is set.
  truncated.pop_back();
  EXPECT_THROW(window->SetProperties_(truncated), kv::PropertyListException);
  EXPECT_EQ(window->StringProperty("Title"), "Sonde");
  EXPECT_EQ(kv::testing::ContentOf(*window)->size(), QSize(300, 120));
}

}  // namespace
