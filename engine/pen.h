#pragma once

// Drawing from the model: coordinates are computed in checked arithmetic and
// handed to the surface as floats. A coordinate too large for a float is an
// overflow like any other, and abandons the drawing there.

#include "platform/checked.h"
#include "platform/control_interfaces.h"

namespace vantelo {

// The small circle that marks the place of a body.
inline constexpr Real BodyMarkRadius = 0.1;

class Pen {
 public:
  // A surface without pixels still gets every coordinate checked, so that
  // a run faults where it would on screen, but is spared the calls.
  explicit Pen(Surface& surface) : s_(surface), shows_(surface.ShowsPixels()) {}

  void Line(Real x1, Real y1, Real x2, Real y2, Colour colour) {
    const float a = ToSingle(x1), b = ToSingle(y1), c = ToSingle(x2), d = ToSingle(y2);
    if (shows_) {
      s_.Line(a, b, c, d, colour);
    }
  }
  void Circle(Real x, Real y, Real radius, Colour colour) {
    const float a = ToSingle(x), b = ToSingle(y), r = ToSingle(radius);
    if (shows_) {
      s_.Circle(a, b, r, colour);
    }
  }
  void Point(Real x, Real y, Colour colour) {
    const float a = ToSingle(x), b = ToSingle(y);
    if (shows_) {
      s_.Point(a, b, colour);
    }
  }
  bool ShowsPixels() const { return shows_; }

  // An arrow is three lines from its tip to the body: the whole vector, then
  // its horizontal and its vertical component.
  void Arrow(Real tipX, Real tipY, Real x, Real y, Colour colour) {
    Line(tipX, tipY, x, y, colour);
    Line(tipX, y, x, y, colour);
    Line(x, tipY, x, y, colour);
  }

 private:
  Surface& s_;
  bool shows_;
};

}  // namespace vantelo
