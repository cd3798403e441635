#include "engine/trail.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/pen.h"
#include "tests/support/recording_surface.h"

namespace vantelo {
namespace {

// Where a line lies along the x axis.
struct Span {
  double from, to;
};

// A body moving left along the x axis, `step` per segment. Its last segment
// starts at the origin, after `erased` round it; the spans are the pieces of
// its trajectory behind it (x > 0) that were drawn again.
class Trail : public ::testing::Test {
 protected:
  std::vector<Span> Repaired(double step, int segments, const ErasedAround& erased) {
    ErasedAround nothing;
    for (int i = segments - 1; i > 0; --i) {
      Feed(i * step, (i - 1) * step, nothing);
    }
    surface.Forget();
    Feed(0, -step, erased);
    std::vector<Span> spans;
    // The first call is the segment itself.
    for (qsizetype i = 1; i < surface.Calls().size(); ++i) {
      const QStringList parts = surface.Calls()[i].split(QLatin1Char(' '));
      const double a = parts[1].toDouble(), b = parts[3].toDouble();
      spans.push_back({std::min(a, b), std::max(a, b)});
    }
    return spans;
  }
  // The segment from x1 to x2, drawn and then handed to the memory.
  void Feed(double x1, double x2, const ErasedAround& erased) {
    pen.Line(x1, 0, x2, 0, Red);
    trail.Extend(pen, Red, x1, 0, x2, 0, erased);
  }

  RecordingSurface surface;
  Pen pen{surface};
  TrailMemory trail;
};

bool Covers(const std::vector<Span>& spans, double x) {
  return std::any_of(spans.begin(), spans.end(),
                     [x](const Span& s) { return s.from <= x && x <= s.to; });
}

double Farthest(const std::vector<Span>& spans) {
  double far = 0;
  for (const Span& s : spans) {
    far = std::max(far, s.to);
  }
  return far;
}

// A body that creeps along: thousands of tiny segments lie within the ball's
// circle, and the memory still reaches back to where the circle cut the
// trajectory.
TEST_F(Trail, CirclesOfASlowBody) {
  ErasedAround erased;
  erased.Circle(0.1);
  erased.Circle(0.5);
  const std::vector<Span> spans = Repaired(0.001, 2000, erased);
  EXPECT_TRUE(Covers(spans, 0.1));
  EXPECT_TRUE(Covers(spans, 0.5));
  EXPECT_LE(Farthest(spans), 0.5 + TrailMemory::kMargin + TrailMemory::kShortest);
  EXPECT_LE(spans.size(), static_cast<std::size_t>(TrailMemory::kChords));
  // Between the circles nothing was touched, and nothing is drawn.
  for (const Span& s : spans) {
    EXPECT_FALSE(s.from > 0.2 && s.to < 0.4) << s.from << " " << s.to;
  }
}

// An arrow erased from the old place back along the trajectory covered all of
// it up to the arrow's tip; one pointing ahead covered only the old place.
TEST_F(Trail, ArrowsFromTheOldPlace) {
  struct Case {
    double tipX, tipY;
    double reach;  // how far back the trajectory must be drawn again
  } cases[] = {
      {0.5, 0, 0.5},    // straight back: the arrow lay on the trajectory
      {0.5, 0.3, 0.5},  // back and up: its horizontal component lay on it
      {-1, 0.3, 0},     // ahead: only where it starts
  };
  for (const Case& k : cases) {
    trail.Forget();
    ErasedAround erased;
    erased.Arrow(k.tipX, k.tipY);
    const std::vector<Span> spans = Repaired(0.01, 200, erased);
    for (double x = 0; x <= k.reach; x += 0.005) {
      ASSERT_TRUE(Covers(spans, x)) << k.tipX << " " << x;
    }
    EXPECT_LE(Farthest(spans), k.reach + TrailMemory::kMargin + TrailMemory::kShortest) << k.tipX;
  }
}

// A segment that does not go on from the last one, or one after the memory
// was cleared, starts a new trajectory: nothing of the old one is drawn.
TEST_F(Trail, NewTrajectoryForgetsTheOld) {
  // With an arrow erased, a trajectory that goes on always has its last
  // chord drawn again.
  ErasedAround erased;
  erased.Arrow(0, 1);
  Repaired(0.01, 100, erased);
  surface.Forget();
  Feed(0.5, 0.6, erased);
  EXPECT_EQ(surface.Calls().size(), 1);
  Feed(0.6, 0.7, erased);
  EXPECT_EQ(surface.Calls().size(), 3) << "goes on from there";

  trail.Forget();
  surface.Forget();
  Feed(0.7, 0.8, erased);
  EXPECT_EQ(surface.Calls().size(), 1);
}

}  // namespace
}  // namespace vantelo
