#pragma once

// A drawing surface that paints into a persistent image. What is drawn stays
// until cleared. No antialiasing: a figure drawn again in the background
// colour covers exactly the pixels it covered before, which is how moving
// figures are erased.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <map>
#include <memory>

#include "platform/control_interfaces.h"

namespace vantelo {

class ImageSurface : public Surface {
 public:
  ImageSurface();
  ~ImageSurface() override;

  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return size_.width(); }
  int Height() const override { return size_.height(); }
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

  // The picture as drawn so far, at the device pixel ratio.
  const QImage& Image();

  // Device pixels per pixel of the surface: the picture is drawn at the
  // screen's resolution, so that it stays crisp on a scaled screen. What was
  // drawn before a change of the ratio is kept, scaled.
  qreal DevicePixelRatio() const { return ratio_; }
  void SetDevicePixelRatio(qreal ratio);

  // High contrast: every colour drawn from now on stands out at least
  // 3 : 1 from the background, and so does what the picture holds already;
  // switched off, what was changed goes back to the example's own colours.
  // Figures are still erased by the background colour, which never changes.
  bool HighContrast() const { return highContrast_; }
  void SetHighContrast(bool on);

  // Called with the area that changed (in surface pixels) and when the
  // position or size changed; a widget showing the surface repaints from them.
  std::function<void(const QRect&)> onDirty;
  std::function<void()> onGeometry;

 private:
  QPointF Map(float x, float y) const;
  double PixelsPerUnitX() const;
  QPainter& Painter();
  void EndPainting();
  void Dirty(const QRectF& area);

  // A blank picture of the given size at the current ratio.
  QImage Blank(QSize size) const;
  QPen Pen(Colour colour) const;
  // The colour as this surface draws it.
  QColor Shown(Colour colour) const;

  QSize size_{2, 2};
  qreal ratio_ = 1;
  QImage image_;
  std::unique_ptr<QPainter> painter_;
  QFont font_;
  int left_ = 0;
  int top_ = 0;
  // User coordinates: left, top, width and height of the scale.
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 2, scaleHeight_ = 2;
  bool userScale_ = false;
  double currentX_ = 0, currentY_ = 0;
  bool highContrast_ = false;
  // The colours high contrast changed, and to what.
  mutable std::map<QRgb, QRgb> changed_;
};

}  // namespace vantelo
