#pragma once

// The controls of the main window as the model code sees them. The window
// implements these with Qt widgets; tests and the headless runner implement
// them with plain objects that remember or record what was done to them.

#include <QString>

#include "platform/palette.h"

#include "platform/number_text.h"

namespace vantelo {

class TextBox {
 public:
  virtual ~TextBox() = default;
  virtual QString Text() const = 0;
  virtual void SetText(const QString& text) = 0;
  // Shows a number in the general number form. A box may keep the number
  // and write its text only when the text is read or comes on screen: the
  // model sets readouts on every step, far more often than anyone looks.
  virtual void SetNumber(double value) { SetText(NumToText(value)); }
};

class Timer {
 public:
  virtual ~Timer() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual int Interval() const = 0;
  virtual void SetInterval(int milliseconds) = 0;
};

// Setting a new position runs the window's change handler; setting the
// position it already has runs nothing.
class Slider {
 public:
  virtual ~Slider() = default;
  virtual int Value() const = 0;
  virtual void SetValue(int position) = 0;
};

class ListBox {
 public:
  virtual ~ListBox() = default;
  virtual void AddItem(const QString& text) = 0;
  virtual int Count() const = 0;
  // -1 when nothing is selected.
  virtual int ListIndex() const = 0;
};

class MessageBox {
 public:
  virtual ~MessageBox() = default;
  // Modal: returns when the user has pressed OK.
  virtual void Show(const QString& text, const QString& title) = 0;
};

// A picture box: a persistent picture with a user coordinate system. Scale maps
// x1 to the left edge, x2 to the right edge, y1 to the top and y2 to the bottom.
// Geometry is in window pixels. Angles of arcs run counter-clockwise from +x.
class Surface {
 public:
  virtual ~Surface() = default;
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetPosition(int left, int top) = 0;
  virtual void SetSize(int width, int height) = 0;
  virtual void Scale(float x1, float y1, float x2, float y2) = 0;
  virtual void Clear() = 0;
  virtual void Line(float x1, float y1, float x2, float y2, Colour colour) = 0;
  virtual void Circle(float x, float y, float radius, Colour colour) = 0;
  virtual void Arc(float x, float y, float radius, Colour colour, float start, float end,
                   float aspect) = 0;
  virtual void Point(float x, float y, Colour colour) = 0;
  virtual void SetCurrentPosition(float x, float y) = 0;
  // Text with its top-left corner at the current position, in the foreground colour.
  virtual void Print(const QString& text) = 0;
  // False for a surface that keeps no pixels: what only mends the picture
  // (kept trajectories drawn again) can be left out on it.
  virtual bool ShowsPixels() const { return true; }
};

}  // namespace vantelo
