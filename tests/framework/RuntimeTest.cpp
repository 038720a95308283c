/*
 * Runs the framework's main loop with small application classes to check how it ends, by an error
 * from the open event or by kv::Quit, and which status RuntimeExit then gives. A last test checks
 * that using a nil reference raises an exception.
 */
#include <gtest/gtest.h>

#include <QTimer>

#include "kv/Runtime.h"
#include "kv/Window.h"
#include "tests/support/ScriptedDialogs.h"

namespace {

class FailingApp : public kv::Application {
 public:
  void Event_Open() override { throw kv::NilObjectException(); }
};

class ModalApp : public kv::Application {
 public:
  void Event_Open() override {
    window = kv::New<kv::Window>("Modal.Modal");
    window->Constructor();
    // Has to be queued before ShowModal, which blocks in a loop of its own. The timer fires inside
    // that loop, and returned stays false if Quit does not end it.
    QTimer::singleShot(10, [] { kv::Quit(0); });
    window->ShowModal();
    returned = true;
  }
  kv::Ref<kv::Window> window;
  bool returned = false;
};

TEST(Runtime, AnErrorEscapingTheOpenEventEndsTheLoopAndIsReportedWithAFailingStatus) {
  quorvane::testing::ScriptedDialogs dialogs;
  kv::RuntimeInit();
  kv::RuntimeRegisterAppObject_(kv::New<FailingApp>());
  try {
    kv::RuntimeRun_();
    FAIL() << "the error did not come back out of the loop";
  } catch (const kv::NilObjectException&) {
    // Called inside the handler because std::current_exception gives the error only while it is
    // being handled.
    kv::UnhandledException_(std::current_exception());
  }
  ASSERT_EQ(dialogs.Messages().size(), 1u);
  EXPECT_NE(dialogs.Messages()[0].find("NilObjectException"), std::string::npos);
  EXPECT_NE(kv::RuntimeExit(), 0);
}

TEST(Runtime, QuitEndsTheNestedModalLoopAndTheMainLoopWithItsCode) {
  kv::RuntimeInit();
  auto app = kv::New<ModalApp>();
  kv::RuntimeRegisterAppObject_(app);
  kv::RuntimeRun_();
  EXPECT_TRUE(app->returned);
  kv::ReleaseFrameworkGlobals();
  EXPECT_EQ(kv::RuntimeExit(), 0);
}

TEST(Runtime, ANilReferenceRaisesNilObjectExceptionWhenUsed) {
  kv::Ref<kv::Window> nothing;
  EXPECT_TRUE(nothing.IsNil());
  EXPECT_THROW(nothing->Show(), kv::NilObjectException);
  EXPECT_THROW(*nothing, kv::NilObjectException);
}

}  // namespace
