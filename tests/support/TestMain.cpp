#include <gtest/gtest.h>

#include <QApplication>

#include "kv/testing/Seam.h"
#include "tests/support/ApplicationFolder.h"

// Widget tests run the real framework headless, on one application object
// that outlives every test, with the pictures of the built program.
int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  kv::testing::SetExecutableFile(quorvane::testing::BuiltExecutable().string());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
