#include "engine/animation.h"

#include "engine/animation_blocks.h"
#include "engine/pen.h"

namespace vantelo {
namespace {

void Show(TextBox& box, Real value) {
  box.SetNumber(value.value());
}

// What the erasing covered round the old places of bodies 1, 2 and 3, so
// that their kept trajectories can be mended.
struct Erased {
  ErasedAround body1, body2, body3;
};

// Every moving figure at its old place, drawn over in the background colour.
void Erase(Dadeza& m, Controls& ui, Erased& erased) {
  Pen pen(ui.Picture1);
  pen.Circle(m.X1S, m.Y1S, BodyMarkRadius, EraseColour);
  erased.body1.Circle(BodyMarkRadius);
  pen.Circle(m.X2S, m.Y2S, BodyMarkRadius, EraseColour);
  erased.body2.Circle(BodyMarkRadius);
  pen.Circle(m.X1S, m.Y1S, m.RB / m.SC, EraseColour);
  erased.body1.Circle(m.RB / m.SC);
  if (m.ExampleNo == 7) {
    pen.Circle(m.X2S, m.Y2S, m.RB / m.SC, EraseColour);
    erased.body2.Circle(m.RB / m.SC);
    pen.Arrow(m.XF1, m.YF1, m.X1S, m.Y1S, EraseColour);
    erased.body1.Arrow(m.XF1, m.YF1);
    pen.Arrow(m.XV1, m.YV1, m.X1S, m.Y1S, EraseColour);
    erased.body1.Arrow(m.XV1, m.YV1);
    // The tip of the new force arrow of ball 1 is ready before the common update.
    m.XF1 = m.X1 / m.SC + m.FX1 / m.SF;
    m.YF1 = m.Y1 / m.SC + m.FY1 / m.SF;
  }
  if (m.TRAJ == 0) {
    pen.Line(m.X2SO, m.Y2SO, m.X2S, m.Y2S, EraseColour);
  }
  pen.Arrow(m.XF2, m.YF2, m.X2S, m.Y2S, EraseColour);
  erased.body2.Arrow(m.XF2, m.YF2);
  pen.Arrow(m.XV2, m.YV2, m.X2S, m.Y2S, EraseColour);
  erased.body2.Arrow(m.XV2, m.YV2);
  if (m.ExampleNo == 0) {
    pen.Line(m.XV1, m.Y1S, m.X1S, m.Y1S, EraseColour);
  }
  if (m.ExampleNo == 4) {
    EraseChuteBall(m, ui, erased.body3);
  }
  if (m.ExampleNo == 8) {
    EraseCrank(m, ui);
  }
}

// The drawn positions and arrow tips from the new state. Body 3 is moved only
// by the examples that draw it.
void Update(Dadeza& m) {
  m.X1SO = m.X1S;
  m.X1S = m.X1 / m.SC;
  m.Y1SO = m.Y1S;
  m.Y1S = m.Y1 / m.SC;
  m.X2SO = m.X2S;
  m.X2S = m.X2 / m.SC;
  m.Y2SO = m.Y2S;
  m.Y2S = m.Y2 / m.SC;
  m.XF2 = m.X2 / m.SC + m.FX2 / m.SF;
  m.YF2 = m.Y2 / m.SC + m.FY2 / m.SF;
  m.XV1 = m.X1 / m.SC + m.VX1 / m.SV;
  m.YV1 = m.Y1 / m.SC + m.VY1 / m.SV;
  m.XV2 = m.X2 / m.SC + m.VX2 / m.SV;
  m.YV2 = m.Y2 / m.SC + m.VY2 / m.SV;
  m.XV3 = m.X3 / m.SC + m.VX3 / m.SV;
  m.YV3 = m.Y3 / m.SC + m.VY3 / m.SV;
}

// Achilles (body 2) and the tortoise (body 1): positions against time, the
// readouts, and the end of the race once Achilles is ahead.
void DrawZeno(Dadeza& m, Controls& ui) {
  Pen pen(ui.Picture1);
  pen.Line(m.XV1, m.Y1S, m.X1S, m.Y1S, Red);
  pen.Point(m.TPlot / 2 - 5, m.X1 / m.SC / 2 - 2, Red);
  pen.Point(m.TPlot / 2 - 5, m.X2 / m.SC / 2 - 2, Blue);
  Show(ui.Text5, m.TT);
  Show(ui.Text6, m.X2);
  if (m.X2 > m.X1) {
    pen.Line(m.X2S, 5, m.X2S, -5, Green);
    ui.Timer2.SetEnabled(false);
  }
}

// The shell: time of flight and distance from the left edge; the flight ends
// on the first step that takes it below the ground.
void ShowProjectile(Dadeza& m, Controls& ui) {
  Show(ui.Text5, m.T);
  Show(ui.Text6, m.SC * 5 + m.X2);
  if (!(m.Y2 >= 0)) {
    ui.Timer2.SetEnabled(false);
  }
}

void Draw(Dadeza& m, Controls& ui, const Erased& erased) {
  Pen pen(ui.Picture1);
  pen.Circle(m.X1S, m.Y1S, BodyMarkRadius, Colour1);
  pen.Circle(m.X2S, m.Y2S, BodyMarkRadius, Blue);
  pen.Circle(m.X1S, m.Y1S, m.RB / m.SC, Green);
  if (m.ExampleNo == 7) {
    pen.Circle(m.X2S, m.Y2S, m.RB / m.SC, Green);
    pen.Arrow(m.XF1, m.YF1, m.X1S, m.Y1S, Blue);
    pen.Arrow(m.XV1, m.YV1, m.X1S, m.Y1S, Red);
    if (m.TRAJ == 1) {
      pen.Line(m.X1SO, m.Y1SO, m.X1S, m.Y1S, Red);
      m.Trail1.Extend(pen, Red, m.X1SO, m.Y1SO, m.X1S, m.Y1S, erased.body1);
    }
    Show(ui.Text5, m.V1);
    Show(ui.Text6, m.V2);
  }
  if (m.TRAJ == 1) {
    pen.Line(m.X2SO, m.Y2SO, m.X2S, m.Y2S, Red);
    m.Trail2.Extend(pen, Red, m.X2SO, m.Y2SO, m.X2S, m.Y2S, erased.body2);
  }
  pen.Arrow(m.XF2, m.YF2, m.X2S, m.Y2S, Blue);
  pen.Arrow(m.XV2, m.YV2, m.X2S, m.Y2S, Red);
  if (m.ExampleNo == 0) {
    DrawZeno(m, ui);
  }
  if (m.ExampleNo == 3) {
    ShowProjectile(m, ui);
  }
  if (m.ExampleNo == 8) {
    DrawCrank(m, ui);
  }
  if (m.ExampleNo == 4) {
    DrawChuteBall(m, ui, erased.body3);
  }
}

}  // namespace

void DrawStep(Dadeza& m, Controls& ui) {
  Erased erased;
  Erase(m, ui, erased);
  Update(m);
  if (m.ExampleNo == 1) {
    DrawMotor(m, ui);
  }
  Draw(m, ui, erased);
}

}  // namespace vantelo
