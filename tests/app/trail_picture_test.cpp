// Kept trajectories on the real picture. Each step erases the moving figures
// by drawing them again in the background colour, which also cuts through
// the trajectory just left behind; what the user finally sees must still show
// the trajectory along its whole length.

#include <gtest/gtest.h>

#include <QPointF>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/pen.h"
#include "headless/headless_run.h"
#include "surface/image_surface.h"

namespace vantelo {
namespace {

class TrailPicture : public ::testing::Test {
 protected:
  void Start(int example) {
    run.Select(example);
    form.Command3_Click();
  }

  // The share of `points` (drawing units) that have a pixel of `colour` at
  // most one pixel away on the picture.
  double ShareDrawn(const std::vector<QPointF>& points, Colour colour) {
    const QImage& image = pictures[0].Image();
    const QRgb wanted = qRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
    int drawn = 0;
    for (const QPointF& p : points) {
      // The grid's scale: x from -5 to 5, y from 5 down to -5.
      const int px = static_cast<int>(std::floor((p.x() + 5) * image.width() / 10));
      const int py = static_cast<int>(std::floor((5 - p.y()) * image.height() / 10));
      bool found = false;
      for (int dy = -1; dy <= 1 && !found; ++dy) {
        for (int dx = -1; dx <= 1 && !found; ++dx) {
          const QPoint pixel(px + dx, py + dy);
          found = image.rect().contains(pixel) && image.pixel(pixel) == wanted;
        }
      }
      drawn += found ? 1 : 0;
    }
    return points.empty() ? 0 : static_cast<double>(drawn) / static_cast<double>(points.size());
  }

  std::array<ImageSurface, 3> pictures;
  HeadlessControls c{pictures[0], pictures[1], pictures[2]};
  HeadlessRun run{c};
  FormR& form = run.Form();
  Dadeza& m = form.Model();
};

// Points every `spacing` drawing units along the path through `corners`.
std::vector<QPointF> Along(const std::vector<QPointF>& corners, double spacing) {
  std::vector<QPointF> points;
  double carried = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const QPointF a = corners[i - 1];
    const QPointF d = corners[i] - a;
    const double length = std::hypot(d.x(), d.y());
    double s = carried;
    for (; s < length; s += spacing) {
      points.push_back(a + d * (s / length));
    }
    carried = s - length;
  }
  return points;
}

TEST_F(TrailPicture, ProjectileFlightStaysDrawn) {
  Start(3);
  while (c.Timer2.Enabled()) {
    form.Timer2_Timer();
  }
  // 200 m/s at 45 degrees from the left edge, drawn at 500 m per unit.
  const double v = 200 / std::numbers::sqrt2;
  const double flight = 2 * v / 9.8;
  std::vector<QPointF> path;
  for (int i = 0; i <= 1000; ++i) {
    const double t = flight * i / 1000;
    path.emplace_back(-5 + v * t / 500, (v * t - 4.9 * t * t) / 500);
  }
  EXPECT_GT(ShareDrawn(path, Red), 0.9);
}

TEST_F(TrailPicture, MarsOrbitStaysDrawn) {
  Start(2);
  // One orbit: until the planet crosses the x axis upwards again.
  bool below = false;
  while (!(below && m.Y2.value() >= 0)) {
    below = below || m.Y2.value() < 0;
    form.Timer2_Timer();
  }
  // The Kepler ellipse from the perihelion's distance and speed.
  const double rp = 206.5e9, vp = 26470, gm = m.GAM.value() * m.M1.value();
  const double p = rp * rp * vp * vp / gm;
  const double e = p / rp - 1;
  std::vector<QPointF> orbit;
  for (int i = 0; i < 1000; ++i) {
    const double angle = 2 * std::numbers::pi * i / 1000;
    const double r = p / (1 + e * std::cos(angle)) / m.SC.value();
    orbit.emplace_back(r * std::cos(angle), r * std::sin(angle));
  }
  EXPECT_GT(ShareDrawn(orbit, Red), 0.9);
}

TEST_F(TrailPicture, ImpactTrajectoriesStayDrawn) {
  Start(7);
  std::vector<QPointF> ball1{{m.X1S.value(), m.Y1S.value()}};
  std::vector<QPointF> ball2{{m.X2S.value(), m.Y2S.value()}};
  // Past the impact, until the balls have moved well apart.
  for (int tick = 0; tick < 900; ++tick) {
    form.Timer2_Timer();
    ball1.emplace_back(m.X1S.value(), m.Y1S.value());
    ball2.emplace_back(m.X2S.value(), m.Y2S.value());
  }
  for (const auto& corners : {ball1, ball2}) {
    std::vector<QPointF> path;
    // The grid, drawn again every tenth tick, covers the stretches that run
    // along its lines (both balls come in along the axes); they are not
    // counted.
    for (const QPointF& q : Along(corners, 0.005)) {
      auto offGrid = [](double u) { return std::fabs(u - std::round(u)) > 0.05; };
      if (offGrid(q.x()) && offGrid(q.y())) {
        path.push_back(q);
      }
    }
    ASSERT_GT(path.size(), 50u);
    EXPECT_GT(ShareDrawn(path, Red), 0.9);
  }
}

// Both balls start at rest, so the first stretches are made of many tiny
// segments, all within the circle erased round the ball at every step.
TEST_F(TrailPicture, ChuteTrajectoriesStayDrawn) {
  Start(4);
  std::vector<QPointF> ball2{{m.X2S.value(), m.Y2S.value()}};
  std::vector<QPointF> ball3{{m.X3S.value(), m.Y3S.value()}};
  while (c.Timer2.Enabled()) {
    form.Timer2_Timer();
    ball2.emplace_back(m.X2S.value(), m.Y2S.value());
    ball3.emplace_back(m.X3S.value(), m.Y3S.value());
  }
  for (const auto& corners : {ball2, ball3}) {
    std::vector<QPointF> path;
    for (const QPointF& q : Along(corners, 0.01)) {
      if (q.x() < 5) {  // the curve's ball runs on beyond the right edge
        path.push_back(q);
      }
    }
    EXPECT_GT(ShareDrawn(path, Red), 0.9);
  }
}

}  // namespace
}  // namespace vantelo
