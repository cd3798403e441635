/*
 * ImageSurface draws onto an off-screen RGB32 QImage, sized in logical pixels times a device pixel
 * ratio. Drawing calls take user-scale coordinates, which Map turns into pixels using the extent
 * set by Scale (or the pixel size until Scale is called), and paint through one QPainter that is
 * created lazily. Each drawing call reports the pixel area it touched through onDirty. Anything
 * that replaces or rewrites image_ as a whole ends the painter first. In high contrast, colours
 * are adjusted against the erase colour and the changes are remembered, so switching back can
 * restore the drawn pixels.
 */
#include "surface/image_surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "platform/contrast.h"
#include "surface/small_font.h"

namespace vantelo {
namespace {

QColor ToQColor(Colour c) {
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

// Pixel coordinates far outside the picture only cost time and risk integer
// overflow in the rasteriser, so lines are clipped to a generous margin first.
constexpr double kReach = 4096;

// Returns the part of segment ab inside box, between parameters t0 and t1 along it, or nullopt if
// none of it is inside. For example, a=(-10,0), b=(10,0) and a box from x=0 to 100: the left side
// raises t0 to 0.5, and the right side gives 5.5, so t1 stays 1, giving (0,0) to (10,0).
std::optional<std::pair<QPointF, QPointF>> ClipLine(QPointF a, QPointF b, const QRectF& box) {
  // Liang-Barsky.
  double t0 = 0, t1 = 1;
  const double dx = b.x() - a.x(), dy = b.y() - a.y();
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x() - box.left(), box.right() - a.x(), a.y() - box.top(),
                       box.bottom() - a.y()};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side, so if its start lies outside that side the whole
    // segment does.
    if (p[i] == 0) {
      if (q[i] < 0) {
        return std::nullopt;
      }
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p means the segment enters through this side, which can only raise t0; a positive
    // p means it leaves, which can only lower t1.
    if (p[i] < 0) {
      t0 = std::max(t0, t);
    } else {
      t1 = std::min(t1, t);
    }
    if (t0 > t1) {
      return std::nullopt;
    }
  }
  return std::pair{QPointF(a.x() + t0 * dx, a.y() + t0 * dy),
                   QPointF(a.x() + t1 * dx, a.y() + t1 * dy)};
}

}  // namespace

ImageSurface::ImageSurface() : image_(Blank(size_)), font_(SmallFont()) {}

// Releases the painter so it is no longer active on image_ when image_ is destroyed.
ImageSurface::~ImageSurface() {
  EndPainting();
}

void ImageSurface::SetPosition(int left, int top) {
  left_ = left;
  top_ = top;
  if (onGeometry) {
    onGeometry();
  }
}

void ImageSurface::SetSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width != size_.width() || height != size_.height()) {
    // The painter is bound to the old image, so it must end before image_ is replaced.
    EndPainting();
    // A picture box keeps what it shows where it still fits.
    size_ = QSize(width, height);
    QImage resized = Blank(size_);
    QPainter p(&resized);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = std::move(resized);
  }
  // Once Scale has been called, a resize keeps the user scale and only stretches the mapping.
  if (!userScale_) {
    scaleWidth_ = width;
    scaleHeight_ = height;
  }
  if (onGeometry) {
    onGeometry();
  }
}

void ImageSurface::SetDevicePixelRatio(qreal ratio) {
  if (ratio <= 0 || ratio == ratio_) {
    return;
  }
  // The old picture is stretched to the same logical size at the new ratio; for example, 200 by
  // 800 at ratio 1 becomes 400 by 1600 device pixels at ratio 2.
  EndPainting();
  ratio_ = ratio;
  QImage rescaled = Blank(size_);
  QPainter p(&rescaled);
  p.drawImage(QRectF(QPointF(0, 0), QSizeF(size_)), image_);
  p.end();
  image_ = std::move(rescaled);
}

QImage ImageSurface::Blank(QSize size) const {
  QImage image((QSizeF(size) * ratio_).toSize().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio_);
  image.fill(ToQColor(EraseColour));
  return image;
}

// In high contrast, every non-background colour that WithContrast alters is recorded in changed_
// as own to shown, which is what SetHighContrast(false) inverts.
QColor ImageSurface::Shown(Colour colour) const {
  const QColor own = ToQColor(colour);
  if (!highContrast_ || colour == EraseColour) {
    return own;
  }
  const QColor shown = ToQColor(WithContrast(colour, EraseColour, kFigureContrast));
  if (shown != own) {
    changed_[own.rgb()] = shown.rgb();
  }
  return shown;
}

void ImageSurface::SetHighContrast(bool on) {
  if (on == highContrast_) {
    return;
  }
  EndPainting();
  highContrast_ = on;
  // Background pixels are skipped, so the erase colour is never remapped.
  const QRgb background = ToQColor(EraseColour).rgb();
  std::map<QRgb, QRgb> map;
  if (on) {
    changed_.clear();
  } else {
    for (const auto& [from, to] : changed_) {
      map[to] = from;
    }
  }
  for (int y = 0; y < image_.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < image_.width(); ++x) {
      const QRgb pixel = line[x];
      if (pixel == background) {
        continue;
      }
      if (on && !map.contains(pixel)) {
        // Shown also fills changed_ here, so recolouring existing pixels makes them restorable
        // too.
        map[pixel] = Shown(RGB(qRed(pixel), qGreen(pixel), qBlue(pixel))).rgb();
      }
      if (const auto found = map.find(pixel); found != map.end()) {
        line[x] = found->second;
      }
    }
  }
  Dirty(QRectF(QPointF(0, 0), QSizeF(size_)));
}

QPen ImageSurface::Pen(Colour colour) const {
  // One pixel of the surface wide, however many device pixels that is.
  QPen pen(Shown(colour), std::max(1, qRound(ratio_)));
  pen.setCosmetic(true);
  return pen;
}

// (x1,y1) lands at the top-left pixel and (x2,y2) at the bottom-right, and a negative extent flips
// that axis. For example, Scale(-40, 400, 410, -30) on 440 by 440 maps (0,0) to about (39.1,
// 409.3).
void ImageSurface::Scale(float x1, float y1, float x2, float y2) {
  scaleLeft_ = x1;
  scaleTop_ = y1;
  scaleWidth_ = double{x2} - double{x1};
  scaleHeight_ = double{y2} - double{y1};
  userScale_ = true;
}

void ImageSurface::Clear() {
  EndPainting();
  image_.fill(ToQColor(EraseColour));
  currentX_ = scaleLeft_;
  currentY_ = scaleTop_;
  Dirty(QRectF(QPointF(0, 0), QSizeF(size_)));
}

QPointF ImageSurface::Map(float x, float y) const {
  // A zero extent maps every coordinate to 0 instead of dividing by zero.
  const double px = scaleWidth_ == 0 ? 0 : (x - scaleLeft_) * size_.width() / scaleWidth_;
  const double py = scaleHeight_ == 0 ? 0 : (y - scaleTop_) * size_.height() / scaleHeight_;
  return {px, py};
}

double ImageSurface::PixelsPerUnitX() const {
  // This is an absolute value so radii stay positive on flipped axes; circles and arcs measure
  // their radius in x units.
  return scaleWidth_ == 0 ? 0 : std::fabs(size_.width() / scaleWidth_);
}

QPainter& ImageSurface::Painter() {
  if (!painter_) {
    painter_ = std::make_unique<QPainter>(&image_);
    // With antialiasing off, drawn pixels carry exactly the pen colour, with no blends.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    // Small enough that the widest label of the schemes, "100" at the right
    // edge of the truck's field, is not cut.
    painter_->setFont(font_);
  }
  return *painter_;
}

void ImageSurface::EndPainting() {
  painter_.reset();
}

const QImage& ImageSurface::Image() {
  EndPainting();
  return image_;
}

void ImageSurface::Dirty(const QRectF& area) {
  if (onDirty) {
    // The area is widened by two pixels on each side and cut to the surface before being reported.
    onDirty(area.toAlignedRect().adjusted(-2, -2, 2, 2).intersected(QRect(QPoint(0, 0), size_)));
  }
}

void ImageSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
  // Anything within kReach pixels beyond each edge is kept.
  const QRectF box(-kReach, -kReach, size_.width() + 2 * kReach, size_.height() + 2 * kReach);
  const auto clipped = ClipLine(Map(x1, y1), Map(x2, y2), box);
  if (!clipped) {
    return;
  }
  QPainter& p = Painter();
  p.setPen(Pen(colour));
  p.drawLine(clipped->first, clipped->second);
  Dirty(QRectF(clipped->first, clipped->second).normalized());
}

void ImageSurface::Circle(float x, float y, float radius, Colour colour) {
  const QPointF c = Map(x, y);
  const double r = std::fabs(radius) * PixelsPerUnitX();
  // Written as !(r < kReach) so that a NaN radius is rejected as well.
  if (!(r < kReach) || std::fabs(c.x()) > 2 * kReach || std::fabs(c.y()) > 2 * kReach) {
    return;
  }
  QPainter& p = Painter();
  p.setPen(Pen(colour));
  p.setBrush(Qt::NoBrush);
  const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
  p.drawEllipse(box);
  Dirty(box);
}

void ImageSurface::Arc(float x, float y, float radius, Colour colour, float start, float end,
                       float aspect) {
  const QPointF c = Map(x, y);
  double rx = std::fabs(radius) * PixelsPerUnitX();
  double ry = rx * std::fabs(aspect);
  // Here the radius is the vertical one. For example, radius 10 px with aspect 2 gives ry 10 and
  // rx 5.
  if (std::fabs(aspect) > 1) {  // the radius applies to the longer axis
    ry = rx;
    rx = ry / std::fabs(aspect);
  }
  if (!(rx < kReach && ry < kReach) || std::fabs(c.x()) > 2 * kReach ||
      std::fabs(c.y()) > 2 * kReach) {
    return;
  }
  // Qt takes angles in sixteenths of a degree; for example, π/2 becomes 1440.
  auto sixteenths = [](double radians) {
    return static_cast<int>(std::lround(radians * 180 / std::numbers::pi * 16));
  };
  const int from = sixteenths(start);
  int span = sixteenths(end) - from;
  // Wrapping the span makes the arc always run counter-clockwise from start to end. For example,
  // 4320 to 1440 gives -2880, which becomes 2880.
  if (span < 0) {
    span += 360 * 16;
  }
  QPainter& p = Painter();
  p.setPen(Pen(colour));
  const QRectF box(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
  p.drawArc(box, from, span);
  Dirty(box);
}

void ImageSurface::Point(float x, float y, Colour colour) {
  const QPointF c = Map(x, y);
  // The point fills the single pixel containing it; points outside the image are dropped.
  const double px = std::floor(c.x()), py = std::floor(c.y());
  if (px < 0 || py < 0 || px >= size_.width() || py >= size_.height()) {
    return;
  }
  Painter().fillRect(QRectF(px, py, 1, 1), Shown(colour));
  Dirty(QRectF(px, py, 1, 1));
}

void ImageSurface::SetCurrentPosition(float x, float y) {
  currentX_ = x;
  currentY_ = y;
}

void ImageSurface::Print(const QString& text) {
  const QPointF topLeft = Map(static_cast<float>(currentX_), static_cast<float>(currentY_));
  QPainter& p = Painter();
  // Text is always black and is not adjusted for high contrast; the current position is not
  // advanced.
  p.setPen(Qt::black);
  // A 1 by 1 rectangle with TextDontClip yields the text's full extent, which is then drawn and
  // reported.
  const QRectF box = p.boundingRect(QRectF(topLeft, QSizeF(1, 1)),
                                    Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
  p.drawText(box, Qt::AlignLeft | Qt::AlignTop, text);
  Dirty(box);
}

}  // namespace vantelo
