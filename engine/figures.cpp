/*
 * Builds a step's picture in blocks that DrawCommonFigures runs in a fixed order: erase at the old
 * drawn places, recording in an Erased what was covered; move the drawn positions from the state;
 * then redraw. Erasing must come before MoveDrawnPositions, which overwrites the old coordinates
 * it uses. DrawBody2 passes the recorded erasure to Trail2, so a kept trajectory the erasing
 * crossed is mended. DrawGrid stands apart and sets the surface scale.
 */
#include "engine/figures.h"

namespace vantelo {

void EraseBodies(Dadeza& m, Pen& pen, Erased& erased) {
  pen.Circle(m.X1S, m.Y1S, BodyMarkRadius, EraseColour);
  erased.body1.Circle(BodyMarkRadius);
  pen.Circle(m.X2S, m.Y2S, BodyMarkRadius, EraseColour);
  erased.body2.Circle(BodyMarkRadius);
  pen.Circle(m.X1S, m.Y1S, m.RB / m.SC, EraseColour);
  erased.body1.Circle(m.RB / m.SC);
}

void EraseBody2(Dadeza& m, Pen& pen, Erased& erased) {
  // With TRAJ 0, last step's segment is wiped; with TRAJ 1 it stays and DrawBody2 extends Trail2
  // instead.
  if (m.TRAJ == 0) {
    pen.Line(m.X2SO, m.Y2SO, m.X2S, m.Y2S, EraseColour);
  }
  pen.Arrow(m.XF2, m.YF2, m.X2S, m.Y2S, EraseColour);
  erased.body2.Arrow(m.XF2, m.YF2);
  pen.Arrow(m.XV2, m.YV2, m.X2S, m.Y2S, EraseColour);
  erased.body2.Arrow(m.XV2, m.YV2);
}

void MoveDrawnPositions(Dadeza& m) {
  // Old drawn places go into the *SO fields, giving the track segment its start.
  m.X1SO = m.X1S;
  m.X1S = m.X1 / m.SC;
  m.Y1SO = m.Y1S;
  m.Y1S = m.Y1 / m.SC;
  m.X2SO = m.X2S;
  m.X2S = m.X2 / m.SC;
  m.Y2SO = m.Y2S;
  m.Y2S = m.Y2 / m.SC;
  // Tip = drawn place + force / SF. For example, X2 = 4, SC = 2, FX2 = 6 and SF = 3 give XF2 = 2 +
  // 2 = 4.
  m.XF2 = m.X2 / m.SC + m.FX2 / m.SF;
  m.YF2 = m.Y2 / m.SC + m.FY2 / m.SF;
  m.XV1 = m.X1 / m.SC + m.VX1 / m.SV;
  m.YV1 = m.Y1 / m.SC + m.VY1 / m.SV;
  m.XV2 = m.X2 / m.SC + m.VX2 / m.SV;
  m.YV2 = m.Y2 / m.SC + m.VY2 / m.SV;
  // Uses X3 but leaves X3S unchanged.
  m.XV3 = m.X3 / m.SC + m.VX3 / m.SV;
  m.YV3 = m.Y3 / m.SC + m.VY3 / m.SV;
}

void DrawBodies(Dadeza& m, Pen& pen) {
  pen.Circle(m.X1S, m.Y1S, BodyMarkRadius, Colour1);
  pen.Circle(m.X2S, m.Y2S, BodyMarkRadius, Blue);
  pen.Circle(m.X1S, m.Y1S, m.RB / m.SC, Green);
}

void DrawBody2(Dadeza& m, Pen& pen, const Erased& erased) {
  if (m.TRAJ == 1) {
    pen.Line(m.X2SO, m.Y2SO, m.X2S, m.Y2S, Red);
    m.Trail2.Extend(pen, Red, m.X2SO, m.Y2SO, m.X2S, m.Y2S, erased.body2);
  }
  pen.Arrow(m.XF2, m.YF2, m.X2S, m.Y2S, Blue);
  pen.Arrow(m.XV2, m.YV2, m.X2S, m.Y2S, Red);
}

void DrawCommonFigures(Dadeza& m, Controls& ui) {
  Pen pen(ui.Picture1);
  // One Erased is shared by the erase calls and DrawBody2.
  Erased erased;
  EraseBodies(m, pen, erased);
  EraseBody2(m, pen, erased);
  MoveDrawnPositions(m);
  DrawBodies(m, pen);
  DrawBody2(m, pen, erased);
}

void DrawGrid(Surface& p) {
  p.SetPosition(0, 0);
  // The scale is set before the early return, so it applies on any surface.
  p.Scale(-5, 5, 5, -5);
  // The grid only mends pixels; on a surface without any, every tenth tick
  // would go through hundreds of lines for nothing.
  if (!p.ShowsPixels()) {
    return;
  }
  // Each (i, k) pair draws a horizontal span from -i to i at height k and a vertical one at x = i:
  // 11 * 11 * 2 = 242 calls, many of them repeated.
  for (int i = -5; i <= 5; ++i) {
    for (int k = -5; k <= 5; ++k) {
      p.Line(static_cast<float>(-i), static_cast<float>(k), static_cast<float>(i),
             static_cast<float>(k), Colour1);
      p.Line(static_cast<float>(i), static_cast<float>(-k), static_cast<float>(i),
             static_cast<float>(k), Colour1);
    }
  }
  // Axes come last, over the grid lines at 0.
  p.Line(-5, 0, 5, 0, AxisGrey);
  p.Line(0, -5, 0, 5, AxisGrey);
}

}  // namespace vantelo
