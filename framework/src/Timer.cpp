/*
 * Fires an Action event from a QTimer that follows the Mode and Period properties. The setters
 * only store a property; ApplyProperties turns a change into a start or a stop, and each timeout
 * comes back through Elapsed.
 */
#include "kv/Timer.h"

#include <QTimer>
#include <algorithm>

#include "kv/PropertyList.h"

namespace kv {
namespace {

constexpr std::int32_t kOff = 0, kOnce = 1, kRepeating = 2;
constexpr std::int32_t kDefaultPeriod = 1000;

}  // namespace

struct Timer::Clock {
  QTimer timer;
};

Timer::Timer() : clock_(std::make_unique<Clock>()) {
  // Qt's default coarse timers may fire up to 5% early or late.
  clock_->timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&clock_->timer, &QTimer::timeout, [this] { Elapsed(); });
}

// Defined here, where Clock is complete, as the unique_ptr needs in order to delete it.
Timer::~Timer() = default;

std::int32_t Timer::Mode() const { return IntegerProperty(Id("Mode"), kOff); }
void Timer::Mode(std::int32_t mode) { SetProperties_(PropertyList().Integer(Id("Mode"), mode)); }
std::int32_t Timer::Period() const { return IntegerProperty(Id("Period"), kDefaultPeriod); }
void Timer::Period(std::int32_t milliseconds) {
  SetProperties_(PropertyList().Integer(Id("Period"), milliseconds));
}

void Timer::ApplyProperties(const PropertySet& changed) {
  if (!changed.HasAny({Id("Mode"), Id("Period")})) return;
  QTimer& timer = clock_->timer;
  const std::int32_t mode = Mode();
  // Any mode but these two counts as off.
  if (mode != kOnce && mode != kRepeating) {
    timer.stop();
    return;
  }
  timer.setSingleShot(mode == kOnce);
  // Starting a running QTimer restarts it, so a new Period begins a full interval. A negative
  // period becomes 0, which fires as soon as the event loop gets to it.
  timer.start(std::max(Period(), 0));
}

bool Timer::Fires(std::string_view event) const { return event == "Action"; }

void Timer::Elapsed() {
  // Off before the Action runs, which may set the timer going again.
  if (Mode() == kOnce) Mode(kOff);
  Fire_("Action");
}

}  // namespace kv
