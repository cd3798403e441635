/*
 * Turns each drawing call on a RecordingSurface into one line of text appended to calls_, so a
 * test can compare whole drawing sequences as string lists. Position and size are also passed on
 * to NullSurface before they are recorded. Every other primitive is only recorded. Floats are
 * written with nine significant digits and colours as "#rrggbb".
 */
#include "tests/support/recording_surface.h"

namespace vantelo {
namespace {

// Nine significant digits tell apart floats that a shorter form would print the same; for example,
// 0.1f is written as "0.100000001", as a test expects.
QString Num(float v) {
  return QString::number(v, 'g', 9);
}

// Each channel is padded to two hex digits, so a channel of 5 becomes "05" and the string always
// has seven characters.
QString Hex(Colour c) {
  return QStringLiteral("#%1%2%3")
      .arg(RedOf(c), 2, 16, QLatin1Char('0'))
      .arg(GreenOf(c), 2, 16, QLatin1Char('0'))
      .arg(BlueOf(c), 2, 16, QLatin1Char('0'));
}

}  // namespace

// The base class is called first, so it keeps the geometry a test may read back through Width()
// and Height().
void RecordingSurface::SetPosition(int left, int top) {
  NullSurface::SetPosition(left, top);
  calls_ << QStringLiteral("position %1 %2").arg(left).arg(top);
}

void RecordingSurface::SetSize(int width, int height) {
  NullSurface::SetSize(width, height);
  calls_ << QStringLiteral("size %1 %2").arg(width).arg(height);
}

void RecordingSurface::Scale(float x1, float y1, float x2, float y2) {
  calls_ << QStringLiteral("scale %1 %2 %3 %4").arg(Num(x1), Num(y1), Num(x2), Num(y2));
}

void RecordingSurface::Clear() {
  calls_ << QStringLiteral("clear");
}

void RecordingSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
  calls_
      << QStringLiteral("line %1 %2 %3 %4 %5").arg(Num(x1), Num(y1), Num(x2), Num(y2), Hex(colour));
}

void RecordingSurface::Circle(float x, float y, float radius, Colour colour) {
  calls_ << QStringLiteral("circle %1 %2 %3 %4").arg(Num(x), Num(y), Num(radius), Hex(colour));
}

void RecordingSurface::Arc(float x, float y, float radius, Colour colour, float start, float end,
                           float aspect) {
  // The record follows the parameter order, so here the colour sits between the radius and the
  // angles.
  calls_ << QStringLiteral("arc %1 %2 %3 %4 %5 %6 %7")
                .arg(Num(x), Num(y), Num(radius), Hex(colour), Num(start), Num(end), Num(aspect));
}

void RecordingSurface::Point(float x, float y, Colour colour) {
  calls_ << QStringLiteral("point %1 %2 %3").arg(Num(x), Num(y), Hex(colour));
}

void RecordingSurface::SetCurrentPosition(float x, float y) {
  calls_ << QStringLiteral("at %1 %2").arg(Num(x), Num(y));
}

// The text is appended as given, with no quoting, so a text with spaces cannot be told apart from
// several words.
void RecordingSurface::Print(const QString& text) {
  calls_ << QStringLiteral("print ") + text;
}

}  // namespace vantelo
