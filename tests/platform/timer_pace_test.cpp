#include "platform/timer_pace.h"

#include <gtest/gtest.h>

namespace vantelo {
namespace {

// A fake clock driving the schedule as a timer that takes whole milliseconds
// would: counts the ticks delivered in `span`. Every tick's handler takes
// `work` before the thread is free again.
int TicksIn(Milliseconds span, Milliseconds period, Milliseconds work = Milliseconds(0)) {
  TickSchedule schedule;
  Milliseconds now(0);
  Milliseconds free(0);
  std::chrono::milliseconds delay = schedule.Start(now, period);
  int ticks = 0;
  for (;;) {
    now = std::max(now + Milliseconds(delay), free);
    if (now > span) {
      return ticks;
    }
    ++ticks;
    delay = schedule.Next(now);
    free = now + work;
  }
}

constexpr Milliseconds kTenSeconds(10000);

TEST(TimerPace, TicksPerSecondAtEachPace) {
  struct Case {
    int interval;
    Pace pace;
    int perTenSeconds;
  } cases[] = {
      {1, Pace::Normal, 640},   {1, Pace::Quarter, 160},       {1, Pace::Half, 320},
      {1, Pace::Double, 1280},  {1, Pace::Sixteenfold, 10000}, {15, Pace::Normal, 640},
      {16, Pace::Normal, 320},  {50, Pace::Normal, 160},       {50, Pace::Fourfold, 640},
      {100, Pace::Normal, 91},  {100, Pace::Quarter, 22},      {1, Pace::Fastest, 10000},
      {50, Pace::Fastest, 200}, {100, Pace::Fastest, 100},
  };
  // x16 of 1 ms would be 1024 ticks a second; a timer of whole milliseconds
  // gives at most 1000.
  for (const Case& c : cases) {
    EXPECT_EQ(TicksIn(kTenSeconds, TickPeriod(c.interval, c.pace)), c.perTenSeconds)
        << c.interval << " ms at pace " << static_cast<int>(c.pace);
  }
}

TEST(TimerPace, PeriodsAreWholeClockTicksAndFastestKeepsTheInterval) {
  EXPECT_EQ(TickPeriod(1, Pace::Normal).count(), 15.625);
  EXPECT_EQ(TickPeriod(50, Pace::Normal).count(), 62.5);
  EXPECT_EQ(TickPeriod(100, Pace::Normal).count(), 109.375);
  EXPECT_EQ(TickPeriod(0, Pace::Normal).count(), 15.625);
  EXPECT_EQ(TickPeriod(1, Pace::Quarter).count(), 62.5);
  for (int interval : {1, 50, 100}) {
    EXPECT_EQ(TickPeriod(interval, Pace::Fastest).count(), interval);
  }
}

TEST(TimerPace, ASlowStepSlowsTheTicksWithoutBurstsAfterwards) {
  // Steps longer than the period: one tick as soon as each step is over.
  EXPECT_EQ(TicksIn(kTenSeconds, TickPeriod(1, Pace::Normal), Milliseconds(40)), 250);

  // A stall of one second: the ticks missed are not delivered at once.
  TickSchedule schedule;
  const Milliseconds period = TickPeriod(1, Pace::Normal);
  schedule.Start(Milliseconds(0), period);
  EXPECT_EQ(schedule.Next(Milliseconds(1000)).count(), 16);  // next whole period: 1015.625
  EXPECT_EQ(schedule.Next(Milliseconds(1016)).count(), 16);  // 1031.25
}

TEST(TimerPace, FasterAndSlowerWalkTheListAndStopAtItsEnds) {
  EXPECT_EQ(Faster(Pace::Normal), Pace::Double);
  EXPECT_EQ(Faster(Pace::Sixteenfold), Pace::Fastest);
  EXPECT_EQ(Faster(Pace::Fastest), Pace::Fastest);
  EXPECT_EQ(Slower(Pace::Normal), Pace::Half);
  EXPECT_EQ(Slower(Pace::Quarter), Pace::Quarter);
  EXPECT_EQ(Slower(Pace::Fastest), Pace::Sixteenfold);
}

}  // namespace
}  // namespace vantelo
