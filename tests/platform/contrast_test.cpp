#include "platform/contrast.h"

#include <gtest/gtest.h>

namespace vantelo {
namespace {

TEST(Contrast, KnownRatios) {
  EXPECT_NEAR(ContrastRatio(RGB(0, 0, 0), RGB(255, 255, 255)), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(RGB(255, 255, 255), RGB(0, 0, 0)), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Green, EraseColour), 1.37, 0.01);
  EXPECT_NEAR(ContrastRatio(RGB(0, 0, 255), RGB(255, 255, 255)), 8.59, 0.01);
  EXPECT_NEAR(ContrastRatio(RGB(118, 118, 118), RGB(255, 255, 255)), 4.54, 0.01);
}

// Every colour of the pictures against their background, and the book's
// heading and link colours against a dark and a light page.
TEST(Contrast, WithContrastReachesTheRatioAndKeepsWhatIsEnough) {
  struct Case {
    Colour colour;
    Colour background;
    double ratio;
  } cases[] = {
      {Green, EraseColour, kFigureContrast},
      {Red, EraseColour, kFigureContrast},
      {Blue, EraseColour, kFigureContrast},
      {AxisGrey, EraseColour, kFigureContrast},
      {WaterBlue, EraseColour, kFigureContrast},
      {RGB(0, 0, 128), RGB(49, 54, 59), kTextContrast},
      {RGB(0, 0, 238), RGB(49, 54, 59), kTextContrast},
      {RGB(0, 0, 128), RGB(0, 0, 0), kTextContrast},
      {RGB(255, 255, 0), RGB(255, 255, 255), kTextContrast},
      {RGB(128, 128, 128), RGB(128, 128, 128), kTextContrast},
  };
  for (const Case& c : cases) {
    const Colour result = WithContrast(c.colour, c.background, c.ratio);
    EXPECT_GE(ContrastRatio(result, c.background), c.ratio) << std::hex << c.colour;
  }
  EXPECT_EQ(WithContrast(Colour1, EraseColour, kFigureContrast), Colour1);
  EXPECT_EQ(WithContrast(RGB(0, 0, 128), RGB(255, 255, 255), kTextContrast), RGB(0, 0, 128));
  // Darker on a light background, lighter on a dark one, the hue kept.
  const Colour darkGreen = WithContrast(Green, EraseColour, kFigureContrast);
  EXPECT_EQ(RedOf(darkGreen), 0);
  EXPECT_LT(GreenOf(darkGreen), 250);
  const Colour lightNavy = WithContrast(RGB(0, 0, 128), RGB(49, 54, 59), kTextContrast);
  EXPECT_GT(BlueOf(lightNavy), 128);
  EXPECT_GT(BlueOf(lightNavy), RedOf(lightNavy));
}

}  // namespace
}  // namespace vantelo
