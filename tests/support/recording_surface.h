#pragma once

// A surface that records each primitive in order, for tests of drawing
// sequences.

#include <QStringList>

#include "headless/memory_controls.h"

namespace vantelo {

// Records every call as one line of text, e.g. "line -5 0 5 0 #c8c8c8", so a
// test can compare whole drawing sequences.
class RecordingSurface : public NullSurface {
 public:
  void SetPosition(int left, int top) override;
  void SetSize(int width, int height) override;
  void Scale(float x1, float y1, float x2, float y2) override;
  void Clear() override;
  void Line(float x1, float y1, float x2, float y2, Colour colour) override;
  void Circle(float x, float y, float radius, Colour colour) override;
  void Arc(float x, float y, float radius, Colour colour, float start, float end,
           float aspect) override;
  void Point(float x, float y, Colour colour) override;
  void SetCurrentPosition(float x, float y) override;
  void Print(const QString& text) override;
  // Its record stands for the pixels: it is to hold every line drawn.
  bool ShowsPixels() const override { return true; }

  const QStringList& Calls() const { return calls_; }
  void Forget() { calls_.clear(); }

 private:
  QStringList calls_;
};

}  // namespace vantelo
