// Example 5: an electric chain (source, four resistors, three capacitors) and
// a hydraulic chain (source vessel, four pipes, three vessels) side by side on
// Picture3, advanced together by explicit Euler steps of 0.01 s. The variant
// in Alfa chooses a finite (1, 2) or endless (3, 4) source and a closed (1, 3)
// or open (2, 4) end of both chains.
//
// The example borrows members of the model record: Y, DY hold charges and
// voltages, Y0, PA water volumes and pressures, XK, YK the drawn water heights,
// K1(1) the capacitance, RB, RK the electric and hydraulic resistance, FP the
// vessels' cross-section, RH the pressure per metre of water, QE, QA the
// charge and water moved through one resistor or pipe in a step.

#include <QCoreApplication>
#include "engine/readout.h"
#include "platform/number_text.h"
#include "simulations/example.h"
#include "simulations/start_trap.h"

namespace vantelo {
namespace {

// Bottom of every vessel; water heights are drawn upward from here.
constexpr float kFloor = 190;

bool ClosedEnd(std::int32_t variant) {
  return variant == 1 || variant == 3;
}
bool OpenEnd(std::int32_t variant) {
  return variant == 2 || variant == 4;
}
bool FiniteSource(std::int32_t variant) {
  return variant == 1 || variant == 2;
}
bool EndlessSource(std::int32_t variant) {
  return variant == 3 || variant == 4;
}

void Rectangle(Surface& p, float left, float right, float bottom, float top) {
  p.Line(left, top, right, top, Colour1);
  p.Line(left, bottom, right, bottom, Colour1);
  p.Line(left, top, left, bottom, Colour1);
  p.Line(right, top, right, bottom, Colour1);
}

// The three arcs of water pouring from the end of the outlet pipe; drawn in
// the background colour they are erased.
void Jet(Surface& p, Colour colour) {
  for (const float centre : {150.0f, 155.0f, 160.0f}) {
    p.Arc(650, centre, 40, colour, 0, 1.57f, 1);
  }
}

// The end of the chains: a wire from the last resistor to the common wire and
// a free outlet, or no wire and a capped outlet.
void DrawEnd(Surface& p, bool open) {
  p.Line(650, 170, 650, 0, open ? Colour1 : EraseColour);
  p.Line(650, 200, 650, 190, open ? EraseColour : Colour1);
  Jet(p, open ? Blue : EraseColour);
}

// The water of the four vessels as vertical hatching, `heights` above the
// floor. The source vessel is left alone when it is endless: its wide hatching
// from the start stays.
void DrawWater(Surface& p, std::int32_t variant, const ChuteArray& heights, Colour colour) {
  for (int n = 1; n <= 9; ++n) {
    if (!EndlessSource(variant)) {
      const float x = static_cast<float>(10 * (n + 10)) / 2;
      p.Line(x, ToSingle(heights(0) + kFloor), x, kFloor, colour);
    }
    const float x = static_cast<float>(10 * n) / 2;
    p.Line(x + 200, ToSingle(heights(1) + kFloor), x + 200, kFloor, colour);
    p.Line(x + 350, ToSingle(heights(2) + kFloor), x + 350, kFloor, colour);
    p.Line(x + 500, ToSingle(heights(3) + kFloor), x + 500, kFloor, colour);
  }
}

// The static scheme, drawn when the example is selected.
void DrawAnalogScheme(Controls& ui) {
  Surface& p = ui.Picture3;
  p.SetPosition(0, 0);
  p.SetSize(688, 410);
  p.Clear();
  p.Scale(0, 400, 688, -10);

  // The hydraulic chain: vessels joined at the bottom by pipes.
  p.Line(0, 190, 650, 190, Colour1);
  p.Line(100, 390, 100, 200, Colour1);
  p.Line(100, 200, 200, 200, Colour1);
  for (const float left : {200.0f, 350.0f, 500.0f}) {
    p.Line(left, 390, left, 200, Colour1);
    p.Line(left + 50, 390, left + 50, 200, Colour1);
    p.Line(left + 50, 200, left + 150, 200, Colour1);
  }
  p.SetCurrentPosition(110, 395);
  p.Print(QStringLiteral("h(0)=10 м"));

  // The electric chain over the common wire.
  p.Line(0, 0, 650, 0, Colour1);
  p.Line(100, 170, 100, 100, Colour1);
  p.Line(100, 70, 100, 0, Colour1);
  p.Circle(100, 95, 5, Colour1);
  p.Circle(100, 75, 5, Colour1);
  p.SetCurrentPosition(110, 90);
  p.Print(QStringLiteral("U(0)=10 В"));
  p.Line(225, 170, 225, 90, Colour1);
  p.Line(225, 80, 225, 0, Colour1);
  p.Line(200, 90, 250, 90, Red);
  p.Line(200, 80, 250, 80, Red);
  p.Line(375, 170, 375, 90, Colour1);
  p.Line(375, 80, 375, 0, Colour1);
  p.Line(350, 90, 400, 90, Green);
  p.Line(350, 80, 400, 80, Green);
  p.Line(525, 170, 525, 90, Colour1);
  p.Line(525, 80, 525, 0, Colour1);
  p.Line(500, 90, 550, 90, Blue);
  p.Line(500, 80, 550, 80, Blue);
  Rectangle(p, 125, 175, 160, 180);
  p.Line(100, 170, 125, 170, Colour1);
  p.Line(175, 170, 275, 170, Colour1);
  Rectangle(p, 275, 325, 160, 180);
  Rectangle(p, 425, 475, 160, 180);
  p.Line(325, 170, 425, 170, Colour1);
  p.Line(475, 170, 575, 170, Colour1);
  Rectangle(p, 575, 625, 160, 180);
  p.Line(625, 170, 650, 170, Colour1);
}

// Fills the source vessel, sets the constants and the start state, reads the
// variant from Text4, starts the timer and completes the drawing of the
// variant's source and end. A bad variant ends it with the start routines'
// message, the timer left as it was and the variant not drawn.
void StartAnalog(Dadeza& m, FormFields& f, Controls& ui) {
  RunWithStartTrap(ui, [&] {
    Surface& p = ui.Picture3;
    // The source vessel full and wide, the chains' end closed.
    for (int n = 1; n <= 19; ++n) {
      p.Line(static_cast<float>(5 * n), 390, static_cast<float>(5 * n), 190, WaterBlue);
    }
    DrawEnd(p, false);

    m.H = 0.01;
    m.FP = 1;
    m.K1(1) = 1;
    m.RH = 10000;
    m.RB = 1;
    m.RK = 10000;

    m.Y(0) = 10;
    m.Y(1) = m.Y(2) = m.Y(3) = 0;
    m.PA(0) = 100000;
    m.PA(1) = m.PA(2) = m.PA(3) = 0;
    m.Y0(0) = m.FP * 10;
    m.Y0(1) = m.Y0(2) = m.Y0(3) = 0;
    m.DY(0) = 10;
    m.DY(1) = m.DY(2) = m.DY(3) = 0;
    m.TPlot = 0;

    f.Alfa = TextToLong(ui.Text4.Text());
    ui.Timer2.SetEnabled(true);
    ui.Timer2.SetInterval(1);

    if (OpenEnd(f.Alfa)) {
      DrawEnd(p, true);
    }
    if (FiniteSource(f.Alfa)) {
      // A finite source is a vessel like the others: only x 55..95 keeps water.
      for (int n = 1; n <= 10; ++n) {
        p.Line(static_cast<float>(5 * n), 390, static_cast<float>(5 * n), 190, EraseColour);
      }
    }
  });
}

// One step: flows, new voltages and levels, the T box, the water and the traces.
void StepAnalog(Dadeza& m, FormFields& f, Controls& ui) {
  // Behind the last resistor and the outlet pipe: the common wire and open
  // air, or, with a closed end, the same as in the last capacitor and vessel.
  m.DY(4) = 0;
  m.PA(4) = 0;
  if (ClosedEnd(f.Alfa)) {
    m.DY(4) = m.DY(3);
    m.PA(4) = m.PA(3);
  }

  // Every flow comes from the voltages and pressures of the previous step.
  for (int i = 1; i <= 4; ++i) {
    m.QE = (m.DY(i - 1) - m.DY(i)) * m.H / m.RB;
    m.QA = (m.PA(i - 1) - m.PA(i)) * m.H / m.RK;
    m.Y(i) = m.QE + m.Y(i);
    m.Y(i - 1) = m.Y(i - 1) - m.QE;
    m.Y0(i) = m.QA + m.Y0(i);
    m.Y0(i - 1) = m.Y0(i - 1) - m.QA;
  }

  for (int i = 0; i <= 3; ++i) {
    m.DY(i) = m.Y(i) / m.K1(1);
    m.PA(i) = m.RH * m.Y0(i) / m.FP;
    m.YK(i) = m.Y0(i) * 20 / m.FP;  // 20 drawing units per metre of water
  }

  if (EndlessSource(f.Alfa)) {
    m.DY(0) = 10;
    m.PA(0) = 100000;
    m.Y0(0) = 10 * m.FP;
  }

  m.TPlot = m.TPlot + m.H;
  ShowReadout(ui.Text5, m.TPlot);

  Surface& p = ui.Picture3;
  const float t = ToSingle(30 * m.TPlot);
  p.Point(t, ToSingle(17 * m.DY(1)), Red);
  p.Point(t, ToSingle(17 * m.DY(2)), Green);
  p.Point(t, ToSingle(17 * m.DY(3)), Blue);

  DrawWater(p, f.Alfa, m.XK, EraseColour);
  for (int i = 0; i <= 3; ++i) {
    m.XK(i) = m.YK(i);
  }
  DrawWater(p, f.Alfa, m.YK, WaterBlue);

  p.Point(t, ToSingle(m.YK(1) + kFloor), Red);
  p.Point(t, ToSingle(m.YK(2) + kFloor), Green);
  p.Point(t, ToSingle(m.YK(3) + kFloor), Blue);
}

// The description breaks its text into lines; the box shows CR LF as one
// break.

QStringList Description() {
  return {QCoreApplication::translate(
      "Examples",
      "В этом примере можно задать конечный или бесконечный размер источников "
      "заряда в электрической схеме q(0) или воды в гидравлической и "
      "выбрать вариант конца этих схем, когда дальнейшее движение зарядов "
      "или воды или не возможно или возможно, что для электрической "
      "схемы будет равнозначно тому, что напряжение в точке после последнего "
      "сопротивления соответственно равно U(3), т.е. напряжению на 3-ем "
      "конденсаторе или 0. "
      "\r\n"
      "Итого возможны 4-е варианта, которые Вам надо задать в окошке "
      "Alfa0 прежде чем Вы нажмете кнопку <начать пример>"
      "\r\n"
      "1- q(0) =10   U(3)"
      "\r\n"
      "2- q(0) =10    0"
      "\r\n"
      "3- q(0) >>10  U(3)"
      "\r\n"
      "4- q(0) >>10   0"
      "\r\n"
      "При этом в окошке T выводится текущее время вычислительного "
      "эксперимента, а на рисунке две осцилограммы изменения давления воды "
      "(высоты водяного столба) в трех сосудах и напряжения на обкладках "
      "трех конденсаторов (цвет кривых совпадает с цветом конденсаторов на схеме). ")};
}

void PreparePicture(Dadeza&, Controls& ui) {
  DrawAnalogScheme(ui);
}

void ShowDefaults(Dadeza& m, Controls& ui) {
  ShowDescription(Description(), m, ui);
  ui.Text4.SetText(QStringLiteral("1"));
  PreparePicture(m, ui);
}

// The voltage of capacitor `I` (0 for the source) and the level of water in
// vessel `I`, in volts and metres: the chains' constants make them equal.
template <int I>
double Voltage(const StepState& s) {
  return s.m.DY(I).value();
}
template <int I>
double Level(const StepState& s) {
  return s.m.Y0(I).value() / s.m.FP.value();
}

// The example's own time, then the capacitors and vessels the traces follow,
// then the sources.
constexpr RecordedQuantity kRecorded[] = {
    {QT_TRANSLATE_NOOP("Examples", "t"), units::kSecond, ModelValue<&Dadeza::TPlot>},
    {QT_TRANSLATE_NOOP("Examples", "напряжение U(1)"), units::kVolt, Voltage<1>},
    {QT_TRANSLATE_NOOP("Examples", "напряжение U(2)"), units::kVolt, Voltage<2>},
    {QT_TRANSLATE_NOOP("Examples", "напряжение U(3)"), units::kVolt, Voltage<3>},
    {QT_TRANSLATE_NOOP("Examples", "уровень h(1)"), units::kMetre, Level<1>},
    {QT_TRANSLATE_NOOP("Examples", "уровень h(2)"), units::kMetre, Level<2>},
    {QT_TRANSLATE_NOOP("Examples", "уровень h(3)"), units::kMetre, Level<3>},
    {QT_TRANSLATE_NOOP("Examples", "напряжение U(0)"), units::kVolt, Voltage<0>},
    {QT_TRANSLATE_NOOP("Examples", "уровень h(0)"), units::kMetre, Level<0>},
};

}  // namespace

const Example& AnalogExample() {
  static const Example example{
      .entry = QT_TRANSLATE_NOOP("Examples", "5-Аналоговые"),
      .description = Description,
      .picture = ExamplePicture::Picture3,
      .showDefaults = ShowDefaults,
      .preparePicture = PreparePicture,
      .speedFromSlider = false,
      .usesStartSpeed = false,
      .start = StartAnalog,
      .step = StepAnalog,
      .selfStepping = true,
      .rightHandSide = nullptr,
      .uncheckedStep = nullptr,
      .recorded = kRecorded,
      .readings = nullptr,
      .linked = true,
  };
  return example;
}

}  // namespace vantelo
