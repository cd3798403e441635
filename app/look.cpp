/*
 * Helpers for the program's look: an icon drawn at 32 x 32 and reduced to 16 colours, a text-size
 * factor taken from the desktop font, scaling of designed rectangles by that factor, and fitting
 * windows into their screen's available area. FontFactor's result is what CaptionFont and both
 * Scaled overloads take.
 */
#include "app/look.h"

#include "surface/small_font.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QStyle>

namespace vantelo {

QPixmap VanteloIcon() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  // Without antialiasing the drawn edges are solid pixels, with no blended colours left for the
  // palette to map.
  p.setRenderHint(QPainter::Antialiasing, false);

  // Orbit and planet.
  p.setPen(QPen(QColor(0, 0, 128), 1));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRect(3, 2, 26, 13));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 0));
  p.drawEllipse(QRect(12, 5, 7, 7));
  p.setBrush(QColor(255, 0, 0));
  p.drawRect(QRect(25, 10, 3, 3));

  // Open book: two pages with a spine.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygon({QPoint(2, 18), QPoint(15, 20), QPoint(15, 30), QPoint(2, 28)}));
  p.drawPolygon(QPolygon({QPoint(16, 20), QPoint(29, 18), QPoint(29, 28), QPoint(16, 30)}));
  p.setPen(QPen(QColor(128, 128, 128), 1));
  for (int y = 22; y <= 26; y += 2) {
    p.drawLine(4, y, 13, y + 1);
    p.drawLine(18, y + 1, 27, y);
  }
  p.end();

  // Keep to the 16 colours of the classic palette.
  const QList<QRgb> palette = {
      qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
      qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
      qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
      qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
  // ThresholdDither with AvoidDither maps each pixel to a palette colour without dither patterns.
  QImage indexed = image.convertToFormat(QImage::Format_Indexed8, palette,
                                         Qt::ThresholdDither | Qt::AvoidDither);
  // A copy with alpha is kept: pixels left transparent by the drawing are made transparent again
  // in the result.
  QImage alpha = image.convertToFormat(QImage::Format_ARGB32);
  QImage result = indexed.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (qAlpha(alpha.pixel(x, y)) == 0) {
        result.setPixel(x, y, qRgba(0, 0, 0, 0));
      }
    }
  }
  return QPixmap::fromImage(result);
}

double FontFactor() {
  // 10 points at 96 dots an inch are about 13.33 pixels.
  constexpr double kUsualPixels = 10.0 * 96 / 72;
  const QFont desktop = QApplication::font();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96;
  const double pixels =
      desktop.pointSizeF() > 0 ? desktop.pointSizeF() * dpi / 72 : desktop.pixelSize();
  // No rounding error may cost a tenth: 15 points are 1.5.
  const double tenths = std::floor(pixels / kUsualPixels * 10 + 1e-6);
  return std::clamp(tenths / 10, 1.0, 3.0);
}

QFont CaptionFont(double factor) {
  QFont font = SmallFont();
  // Rounded to a whole pixel size.
  font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * factor)));
  return font;
}

QRect Scaled(const QRect& designed, double factor) {
  const auto edge = [factor](int at) { return static_cast<int>(std::lround(at * factor)); };
  // Scales the edges rather than the size, so controls that touch still touch. At factor 1.5, a
  // box from 688 with width 104 has right edge 791; it becomes 1032 to lround(792 * 1.5) - 1 =
  // 1187.
  return QRect(QPoint(edge(designed.left()), edge(designed.top())),
               QPoint(edge(designed.right() + 1) - 1, edge(designed.bottom() + 1) - 1));
}

QSize Scaled(const QSize& designed, double factor) {
  return Scaled(QRect(QPoint(0, 0), designed), factor).size();
}

QSize ScreenRoom(const QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) {
    // With no screen, the room is unlimited.
    return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  }
  QSize frame = window->frameGeometry().size() - window->size();
  // Before the window is shown, frameGeometry equals its geometry, so the difference is empty and
  // a title bar's height is used instead.
  if (frame.isEmpty()) {
    frame = QSize(0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
  }
  return screen->availableGeometry().size() - frame;
}

void KeepOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen || !window->isVisible()) {
    return;
  }
  const QRect available = screen->availableGeometry();
  const QRect frame = window->frameGeometry();
  if (!available.contains(frame)) {
    // move() places the frame's corner.
    window->move(std::clamp(frame.left(), available.left(),
                            std::max(available.left(), available.right() + 1 - frame.width())),
                 std::clamp(frame.top(), available.top(),
                            std::max(available.top(), available.bottom() + 1 - frame.height())));
  }
}

}  // namespace vantelo
