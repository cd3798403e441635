// The picture of a model: its window with a grid, the traces it keeps and
// the items of [view], drawn afresh every time, so that nothing has to be
// erased by drawing it again.

#include <algorithm>
#include <cmath>

#include "models/model.h"
#include "platform/round_step.h"

namespace vantelo {
namespace {

// Past this a coordinate is far outside any window; the item is left out
// rather than handed to the surface as a float that may not hold it.
constexpr double kFarAway = 1e30;

bool Drawable(double v) {
  return std::fabs(v) < kFarAway;
}

constexpr Colour kGridColour = RGB(225, 225, 225);

void DrawGrid(Surface& s, double x0, double y0, double x1, double y1) {
  const double left = std::min(x0, x1), right = std::max(x0, x1);
  const double bottom = std::min(y0, y1), top = std::max(y0, y1);
  // Lines about ten across the window.
  const double step = RoundStep(std::max(right - left, top - bottom) / 10);
  if (!(step > 0) || !std::isfinite(step)) {
    return;
  }
  const auto f = [](double v) { return static_cast<float>(v); };
  for (double x = std::ceil(left / step) * step; x <= right; x += step) {
    s.Line(f(x), f(bottom), f(x), f(top), std::fabs(x) < step / 2 ? AxisGrey : kGridColour);
  }
  for (double y = std::ceil(bottom / step) * step; y <= top; y += step) {
    s.Line(f(left), f(y), f(right), f(y), std::fabs(y) < step / 2 ? AxisGrey : kGridColour);
  }
}

}  // namespace

std::pair<int, int> Model::PictureSize(int longest) const {
  if (!d_.hasView || !started_) {
    return {longest, longest};
  }
  const double width = std::fabs(window_corners_[2] - window_corners_[0]);
  const double height = std::fabs(window_corners_[3] - window_corners_[1]);
  const double ratio = std::clamp(height / width, 0.25, 4.0);
  return ratio <= 1 ? std::pair{longest, static_cast<int>(std::lround(longest * ratio))}
                    : std::pair{static_cast<int>(std::lround(longest / ratio)), longest};
}

void Model::Draw(Surface& surface) {
  if (!d_.hasView || !started_ || !surface.ShowsPixels()) {
    return;
  }
  const auto [x0, y0, x1, y1] = window_corners_;
  const auto f = [](double v) { return static_cast<float>(v); };
  // y grows upward: the window's upper edge is the larger y.
  surface.Scale(f(x0), f(std::max(y0, y1)), f(x1), f(std::min(y0, y1)));
  surface.Clear();
  DrawGrid(surface, x0, y0, x1, y1);

  RefreshLets();
  items_->Evaluate(scratch_.data());
  std::size_t arg = 0;
  for (const DrawItem& item : d_.draw) {
    for (std::size_t a = 0; a < item.args.size(); ++a) {
      const double v = scratch_[arg + a];
      if (!std::isfinite(v)) {
        Stop(QStringLiteral("[[view.draw]] ") + QString::number(a + 1), item.args[a].start, v);
      }
    }
    arg += item.args.size();
  }
  for (std::size_t i = 0; i < d_.draw.size(); ++i) {
    if (d_.draw[i].kind != DrawKind::Trace) {
      continue;
    }
    const auto& points = traces_[i];
    for (std::size_t p = 1; p < points.size(); ++p) {
      const auto [ax, ay] = points[p - 1];
      const auto [bx, by] = points[p];
      if (Drawable(ax) && Drawable(ay) && Drawable(bx) && Drawable(by)) {
        surface.Line(f(ax), f(ay), f(bx), f(by), d_.draw[i].colour);
      }
    }
  }
  arg = 0;
  for (const DrawItem& item : d_.draw) {
    const double* v = scratch_.data() + arg;
    arg += item.args.size();
    bool inside = true;
    for (std::size_t a = 0; a < item.args.size(); ++a) {
      inside &= Drawable(v[a]);
    }
    if (!inside) {
      continue;
    }
    switch (item.kind) {
      case DrawKind::Circle:
        surface.Circle(f(v[0]), f(v[1]), f(std::fabs(v[2])), item.colour);
        break;
      case DrawKind::Line:
        surface.Line(f(v[0]), f(v[1]), f(v[2]), f(v[3]), item.colour);
        break;
      case DrawKind::Point:
        surface.Point(f(v[0]), f(v[1]), item.colour);
        break;
      case DrawKind::Trace:
        break;  // its path is drawn above
      case DrawKind::Text:
        surface.SetCurrentPosition(f(v[0]), f(v[1]));
        surface.Print(item.text);
        break;
    }
  }
}

}  // namespace vantelo
