#pragma once

// The last stretch of a trajectory that the picture keeps. Every step erases
// the moving figures by drawing them again in the background colour at their
// old places: the circles round a body cut through the trajectory it has just
// left behind, and an arrow pointing back along it covers a whole stretch.
// Without help, a kept trajectory would be wiped almost entirely by its own
// body. Its recent points are remembered here, so that the step can draw
// again the pieces its erasing crossed.

#include <array>

#include "platform/checked.h"
#include "platform/control_interfaces.h"

namespace vantelo {

class Pen;

// What a step erased round one body's old place: circles centred there and
// arrows (each three lines, Pen::Arrow) starting there.
class ErasedAround {
 public:
  // A body has at most two circles and two arrows; a further one would be
  // left unrepaired rather than overflow.
  void Circle(Real radius) {
    if (circles_ < 2) {
      radii_[circles_++] = radius;
    }
  }
  void Arrow(Real tipX, Real tipY) {
    if (arrows_ < 2) {
      tips_[arrows_++] = {tipX, tipY};
    }
  }

 private:
  friend class TrailMemory;
  struct Tip {
    Real x, y;
  };
  std::array<Real, 2> radii_{};
  std::array<Tip, 2> tips_{};
  int circles_ = 0;
  int arrows_ = 0;
};

class TrailMemory {
 public:
  // The memory holds at most this many chords (one point fewer than a power
  // of two, so that the ring's index wraps with a mask)...
  static constexpr int kChords = 63;
  // ...and tiny segments are joined into chords up to this long (in drawing
  // units, under two pixels of the 400-pixel picture), so that the memory of
  // a slow body still reaches back well beyond the widest circle round it.
  static constexpr double kShortest = 0.04;
  // How near a chord must come to an erased line or circle to count as
  // crossed by it: two pixels, for the width of both lines.
  static constexpr double kMargin = 0.05;

  void Forget() { count_ = 0; }

  // The step has just drawn the segment (x1, y1)-(x2, y2) of the trajectory,
  // after erasing `erased` round (x1, y1), the body's old place. Draws again
  // in `colour` the remembered chords that this erasing may have crossed,
  // then remembers the segment. A segment that does not start where the last
  // one ended begins a new chain.
  void Extend(Pen& pen, Colour colour, Real x1, Real y1, Real x2, Real y2,
              const ErasedAround& erased);

 private:
  struct Point {
    Real x, y;
  };
  static constexpr int kPoints = kChords + 1;
  static_assert((kPoints & (kPoints - 1)) == 0);

  const Point& At(int i) const { return points_[(first_ + i) & (kPoints - 1)]; }
  Point& At(int i) { return points_[(first_ + i) & (kPoints - 1)]; }
  void Push(Real x, Real y);
  void Repair(Pen& pen, Colour colour, const ErasedAround& erased) const;

  std::array<Point, kPoints> points_{};
  int first_ = 0;  // where the oldest point is
  int count_ = 0;  // points held, oldest first
};

}  // namespace vantelo
