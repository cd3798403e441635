#include "engine/trail.h"

#include <algorithm>
#include <cmath>

#include "engine/pen.h"

namespace vantelo {
namespace {

// Bookkeeping of the picture, not model arithmetic: the points were all drawn,
// so they are finite and within the range of a float, and their squares
// within the range of a double.
double DistanceSquared(double x, double y) {
  return x * x + y * y;
}

// The squared distance from the origin of the nearest point of the chord from
// (px, py) to (qx, qy).
double NearestSquared(double px, double py, double qx, double qy) {
  const double dx = px - qx;
  const double dy = py - qy;
  const double along = -(qx * dx + qy * dy);
  const double lengthSquared = dx * dx + dy * dy;
  if (along <= 0) {
    return DistanceSquared(qx, qy);
  }
  if (along >= lengthSquared) {
    return DistanceSquared(px, py);
  }
  return std::max(0.0, DistanceSquared(qx, qy) - along * along / lengthSquared);
}

}  // namespace

void TrailMemory::Extend(Pen& pen, Colour colour, Real x1, Real y1, Real x2, Real y2,
                         const ErasedAround& erased) {
  // Nothing to mend where nothing is seen; the numbers do not depend on it.
  if (!pen.ShowsPixels()) {
    return;
  }
  if (count_ > 0 && At(count_ - 1).x == x1 && At(count_ - 1).y == y1) {
    Repair(pen, colour, erased);
  } else {
    first_ = 0;
    count_ = 0;
    Push(x1, y1);
  }
  // A new point within kShortest of the start of the last chord only moves
  // that chord's end: the tiny segments it then stands for all lie within a
  // pixel or two of it, and drawn again it covers practically their pixels.
  if (count_ >= 2) {
    const Point& start = At(count_ - 2);
    if (DistanceSquared(x2.value() - start.x.value(), y2.value() - start.y.value()) <
        kShortest * kShortest) {
      At(count_ - 1) = {x2, y2};
      return;
    }
  }
  Push(x2, y2);
}

void TrailMemory::Push(Real x, Real y) {
  if (count_ == kPoints) {
    first_ = (first_ + 1) & (kPoints - 1);
    --count_;
  }
  At(count_) = {x, y};
  ++count_;
}

// Walks back from the old place (the newest point). A chord is drawn again
// while the chain still runs along one of the erased lines, all of which
// start at the old place, and when it comes within the margin of one of the
// circles; the walk ends once the chain has left every line and the widest
// circle. Chords well inside or between the circles were not touched.
void TrailMemory::Repair(Pen& pen, Colour colour, const ErasedAround& erased) const {
  const Point& centre = At(count_ - 1);
  const double cx = centre.x.value();
  const double cy = centre.y.value();

  // Each arrow: the whole vector and its two components, from the old place.
  struct Line {
    double dx, dy;
    double inverse;     // of the squared length, 0 for a line of no length
    bool along = true;  // the chain has stayed within the margin of it so far
  };
  std::array<Line, 6> lines;
  int lineCount = 0;
  auto addLine = [&](double dx, double dy) {
    const double lengthSquared = DistanceSquared(dx, dy);
    lines[lineCount++] = {dx, dy, lengthSquared > 0 ? 1 / lengthSquared : 0};
  };
  for (int k = 0; k < erased.arrows_; ++k) {
    const double dx = erased.tips_[k].x.value() - cx;
    const double dy = erased.tips_[k].y.value() - cy;
    addLine(dx, dy);
    addLine(dx, 0);
    addLine(0, dy);
  }
  // Each circle as the squared bounds of the ring it may have erased.
  struct Ring {
    double inner, outer;
  };
  std::array<Ring, 2> rings;
  double reach = 0;  // squared
  for (int k = 0; k < erased.circles_; ++k) {
    const double radius = std::fabs(erased.radii_[k].value());
    const double inner = std::max(0.0, radius - kMargin);
    rings[k] = {inner * inner, (radius + kMargin) * (radius + kMargin)};
    reach = std::max(reach, rings[k].outer);
  }
  bool withinCircles = erased.circles_ > 0;

  double qx = 0, qy = 0;  // the chord's newer end, from the old place
  double nearEnd = 0;     // its squared distance
  for (int i = count_ - 2; i >= 0; --i) {
    const Point& from = At(i);
    const double px = from.x.value() - cx;
    const double py = from.y.value() - cy;
    const double farEnd = DistanceSquared(px, py);
    bool crossed = false;
    bool onward = false;

    if (withinCircles) {
      // The chord comes no nearer than its nearer end unless it dips in
      // between its ends; that is worked out only when it matters.
      const double closer = std::min(nearEnd, farEnd);
      const double farthest = std::max(nearEnd, farEnd);
      for (int k = 0; k < erased.circles_ && !crossed; ++k) {
        crossed = farthest >= rings[k].inner &&
                  (closer <= rings[k].outer || NearestSquared(px, py, qx, qy) <= rings[k].outer);
      }
      withinCircles = farEnd <= reach;
      onward = withinCircles;
    }

    for (int k = 0; k < lineCount; ++k) {
      Line& line = lines[k];
      if (!line.along) {
        continue;
      }
      // The chord's newer end is near the line: at least part of it was covered.
      crossed = true;
      const double t = std::clamp((px * line.dx + py * line.dy) * line.inverse, 0.0, 1.0);
      line.along = DistanceSquared(px - t * line.dx, py - t * line.dy) <= kMargin * kMargin;
      onward = onward || line.along;
    }

    if (crossed) {
      const Point& to = At(i + 1);
      pen.Line(from.x, from.y, to.x, to.y, colour);
    }
    if (!onward) {
      break;
    }
    qx = px;
    qy = py;
    nearEnd = farEnd;
  }
}

}  // namespace vantelo
