#pragma once

// The pace of the examples' timer.
//
// The platform the examples were tuned on delivered timer events only at whole
// multiples of its clock tick, 1/64 s: an interval of 1 ms ticked 64 times a
// second, one of 50 ms every 62.5 ms, one of 100 ms every 109.375 ms. Every
// example's step and scales were chosen for that pace, so our timer keeps it.
// On top of it the user may run the examples slower or faster, or drop the
// rounding and take the intervals as the start routines set them.

#include <chrono>

namespace vantelo {

using Milliseconds = std::chrono::duration<double, std::milli>;

// The clock tick of that platform's timer.
inline constexpr Milliseconds kTimerResolution{15.625};

enum class Pace { Quarter, Half, Normal, Double, Fourfold, Eightfold, Sixteenfold, Fastest };

// Slowest first.
inline constexpr Pace kPaces[] = {Pace::Quarter,     Pace::Half,     Pace::Normal,
                                  Pace::Double,      Pace::Fourfold, Pace::Eightfold,
                                  Pace::Sixteenfold, Pace::Fastest};

// The next pace up or down the list; the ends stay where they are.
Pace Faster(Pace pace);
Pace Slower(Pace pace);

// The time between two ticks of a timer set to `interval` ms: the interval
// rounded up to whole clock ticks (at least one), divided by the pace's factor;
// at the fastest pace, the interval itself.
Milliseconds TickPeriod(int interval, Pace pace);

// When the ticks of a running timer fall due: at whole periods from its start.
// Ticks missed while the thread was busy (a long step, an open message box) are
// not made up for by a burst: the next one is due at the next whole period.
class TickSchedule {
 public:
  // Starts counting at `now`; gives the delay until the first tick.
  std::chrono::milliseconds Start(Milliseconds now, Milliseconds period);
  // A tick was delivered at `now`; gives the delay until the next one.
  std::chrono::milliseconds Next(Milliseconds now);

 private:
  std::chrono::milliseconds DelayFrom(Milliseconds now) const;

  Milliseconds period_{kTimerResolution};
  Milliseconds due_{0};
};

}  // namespace vantelo
