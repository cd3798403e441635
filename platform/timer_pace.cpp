#include "platform/timer_pace.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vantelo {
namespace {

double Factor(Pace pace) {
  switch (pace) {
    case Pace::Quarter:
      return 0.25;
    case Pace::Half:
      return 0.5;
    case Pace::Normal:
    case Pace::Fastest:
      return 1;
    case Pace::Double:
      return 2;
    case Pace::Fourfold:
      return 4;
    case Pace::Eightfold:
      return 8;
    case Pace::Sixteenfold:
      return 16;
  }
  return 1;
}

std::ptrdiff_t IndexOf(Pace pace) {
  return std::find(std::begin(kPaces), std::end(kPaces), pace) - std::begin(kPaces);
}

}  // namespace

Pace Faster(Pace pace) {
  const std::ptrdiff_t last = std::ssize(kPaces) - 1;
  return kPaces[std::min(IndexOf(pace) + 1, last)];
}

Pace Slower(Pace pace) {
  return kPaces[std::max<std::ptrdiff_t>(IndexOf(pace) - 1, 0)];
}

Milliseconds TickPeriod(int interval, Pace pace) {
  if (pace == Pace::Fastest) {
    return Milliseconds(std::max(interval, 1));
  }
  const double ticks = std::max(1.0, std::ceil(interval / kTimerResolution.count()));
  return ticks * kTimerResolution / Factor(pace);
}

std::chrono::milliseconds TickSchedule::Start(Milliseconds now, Milliseconds period) {
  period_ = period;
  due_ = now + period_;
  return DelayFrom(now);
}

std::chrono::milliseconds TickSchedule::Next(Milliseconds now) {
  due_ += period_;
  if (due_ <= now) {
    // Late: the next tick is due at the first whole period after now.
    due_ += std::floor((now - due_) / period_ + 1) * period_;
  }
  return DelayFrom(now);
}

std::chrono::milliseconds TickSchedule::DelayFrom(Milliseconds now) const {
  // The platform's timers take whole milliseconds; never fire before a tick
  // is due. The nanosecond's leeway absorbs the rounding of the sums.
  const double delay = std::max(Milliseconds(0), due_ - now).count();
  return std::chrono::milliseconds(static_cast<long long>(std::ceil(delay - 1e-6)));
}

}  // namespace vantelo
