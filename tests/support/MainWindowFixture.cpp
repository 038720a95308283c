#include "tests/support/MainWindowFixture.h"

#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <algorithm>

#include "app/Startup.h"
#include "kv/testing/Native.h"
#include "kv/testing/Seam.h"

namespace quorvane::testing {

void MainWindowFixture::SetUp() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Parameterised tests have a "/" in their names: one folder per test all the
  // same, and per process, since a test may run on two platforms at once.
  std::string name =
      std::string(test->test_suite_name()) + "." + test->name() + "." + std::to_string(getpid());
  std::replace(name.begin(), name.end(), '/', '_');
  programFolder = std::filesystem::temp_directory_path() / "quorvane-tests" / name;
  std::filesystem::remove_all(programFolder);
  std::filesystem::create_directories(programFolder);
  kv::testing::SetProgramFolder(programFolder.string());
  // Set up and ended as the program does: every test starts from a clean run.
  percent_initialize();
  window = quorvane::Window1();
  ASSERT_FALSE(window.IsNil());
}

void MainWindowFixture::TearDown() {
  window.Release();
  percent_finalize();
  kv::testing::SetProgramFolder("");
  std::filesystem::remove_all(programFolder);
}

QWidget* MainWindowFixture::View(std::string_view name) const {
  return kv::testing::ViewOf(*window->ControlNamed(name));
}

void MainWindowFixture::Click(std::string_view name) const {
  QWidget* view = View(name);
  ASSERT_NE(view, nullptr) << name;
  QTest::mouseClick(view, Qt::LeftButton);
}

void MainWindowFixture::ProcessEvents() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
}

}  // namespace quorvane::testing
