// The drawing surfaces on a scaled screen: drawn at the screen's resolution,
// and still erased without a trace by drawing a figure again in the
// background colour.

#include <gtest/gtest.h>

#include <functional>

#include "surface/image_surface.h"

namespace vantelo {
namespace {

constexpr Colour kRed = RGB(255, 0, 0);

// Figures at awkward places: slanted lines, circles and arcs whose edges fall
// between pixels, points on and off pixel centres.
void DrawFigures(Surface& s, Colour colour) {
  s.Line(-4.3F, -3.7F, 4.1F, 2.9F, colour);
  s.Line(-4.9F, 0.33F, 4.9F, 0.31F, colour);
  s.Circle(0.17F, 0.21F, 2.37F, colour);
  s.Circle(-3.01F, 2.5F, 0.4F, colour);
  s.Arc(1.5F, -1.25F, 1.9F, colour, 0.3F, 4.2F, 0.6F);
  s.Arc(-2.5F, -2.5F, 1.1F, colour, 5.1F, 1.2F, 1.7F);
  s.Point(0.05F, 0.05F, colour);
  s.Point(3.333F, -4.777F, colour);
}

bool Blank(const QImage& image) {
  const QRgb background = qRgb(RedOf(EraseColour), GreenOf(EraseColour), BlueOf(EraseColour));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) {
        return false;
      }
    }
  }
  return true;
}

TEST(PictureResolution, ErasingByOverdrawingLeavesNoTraceAtAnyRatio) {
  for (qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    ImageSurface s;
    s.SetDevicePixelRatio(ratio);
    s.SetSize(203, 151);
    s.Scale(-5, 5, 5, -5);
    DrawFigures(s, kRed);
    EXPECT_FALSE(Blank(s.Image())) << ratio;
    DrawFigures(s, EraseColour);
    EXPECT_TRUE(Blank(s.Image())) << ratio;
  }
}

TEST(PictureResolution, DrawnInDevicePixelsWithTheSameWeight) {
  ImageSurface single;
  ImageSurface twice;
  twice.SetDevicePixelRatio(2);
  for (ImageSurface* s : {&single, &twice}) {
    s->SetSize(200, 100);
    s->Scale(0, 0, 200, 100);
    s->Line(0, 50, 200, 50, kRed);
    s->Circle(100, 50, 37.3F, kRed);
  }
  EXPECT_EQ(twice.Width(), 200);
  EXPECT_EQ(twice.Image().size(), QSize(400, 200));

  auto redIn = [](const QImage& image, int x) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
      rows += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    }
    return rows;
  };
  // The horizontal line is one surface pixel thick at both ratios: one
  // device row, or two.
  EXPECT_EQ(redIn(single.Image(), 10), 1);
  EXPECT_EQ(redIn(twice.Image(), 20), 2);
  // And the circle is not the single-ratio picture blown up: its edge has
  // steps of one device pixel.
  const QImage doubled = single.Image().scaled(400, 200);
  EXPECT_NE(twice.Image().convertToFormat(QImage::Format_RGB32),
            doubled.convertToFormat(QImage::Format_RGB32));
}

TEST(PictureResolution, AChangeOfRatioKeepsThePicture) {
  ImageSurface s;
  s.SetSize(50, 40);
  s.Scale(0, 0, 50, 40);
  s.Line(0, 20, 50, 20, kRed);
  s.SetDevicePixelRatio(2);
  EXPECT_EQ(s.Width(), 50);
  EXPECT_EQ(s.Image().size(), QSize(100, 80));
  EXPECT_EQ(s.Image().pixel(30, 40), qRgb(255, 0, 0));
}

}  // namespace
}  // namespace vantelo
