#include "tests/support/WebPages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <functional>
#include <optional>

#include "kv/testing/Native.h"

namespace quorvane::testing {
namespace {

// The engine starts in a process of its own on the first page: be patient.
constexpr int kPatienceMs = 30000;

QWebEngineView& EngineViewOf(const kv::HTMLViewer& viewer) {
  auto* view = kv::testing::ViewOf(viewer)->findChild<QWebEngineView*>();
  if (view == nullptr) throw kv::NilObjectException();
  return *view;
}

// Runs the event loop until the condition holds. Unlike QTest::qWaitFor, it
// does not sleep between events: the engine's many messages then take seconds.
bool WaitUntil(const std::function<bool()>& condition) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > kPatienceMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
  }
  return true;
}

}  // namespace

PageLoads::PageLoads(kv::HTMLViewer& viewer) {
  kv::InstallInstanceEventHandler_(viewer, "PageLoaded", [count = count_](kv::Control&) { ++*count; });
}

bool PageLoads::WaitFor(int count) const {
  return WaitUntil([&] { return *count_ >= count; });
}

std::string PageText(const kv::HTMLViewer& viewer) {
  // Shared with the engine's callback, which may come after the wait gave up.
  auto text = std::make_shared<std::optional<QString>>();
  EngineViewOf(viewer).page()->toPlainText([text](const QString& plain) { *text = plain; });
  if (!WaitUntil([&] { return text->has_value(); })) return "(no text in time)";
  return (*text)->toStdString();
}

QColor ShownColourAt(const kv::HTMLViewer& viewer, QPoint point) {
  QWidget* view = kv::testing::ViewOf(viewer);
  // What the window shows, as the platform composes it, not a fresh rendering.
  const QPoint inWindow = view->mapTo(view->window(), point);
  const QImage shown =
      view->screen()->grabWindow(view->window()->winId(), inWindow.x(), inWindow.y(), 1, 1).toImage();
  return shown.isNull() ? QColor() : shown.pixelColor(0, 0);
}

bool DrawsColourAt(const kv::HTMLViewer& viewer, QPoint point, QColor colour) {
  return WaitUntil([&] { return ShownColourAt(viewer, point) == colour; });
}

void ClickAt(const kv::HTMLViewer& viewer, QPoint point) {
  // The engine takes its input through the widget that it draws into.
  QWidget* target = EngineViewOf(viewer).focusProxy();
  if (target == nullptr) throw kv::NilObjectException();
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(kv::testing::ViewOf(viewer), point));
}

}  // namespace quorvane::testing
