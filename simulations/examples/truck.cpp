// Example 6: a truck on a 100 m by 100 m field crossed by a road along
// x = 50 m. Once per step a fixed list of rules decides the steering angle,
// the truck moves one step as a two-axle vehicle with a steered front axle,
// leaves a circle on its trail and writes its rule and angle to the log in
// Text2 whenever they change. The run ends when the truck leaves the field
// through its lower edge.
//
// Headings are whole degrees, 0 towards +x and 90 towards -y; a truck with
// heading A moves along (cos A, -sin A). Degrees and radians are converted
// with 3.14 both ways.

#include <QCoreApplication>
#include "platform/number_text.h"
#include "simulations/example.h"
#include "simulations/start_trap.h"

namespace vantelo {
namespace {

struct Decided {
  std::int16_t rule;
  Real angle;
};

// The rule list, first match wins: close to the centre line and heading
// nearly down the road, steer proportionally onto it; otherwise turn round
// towards the road first, and only then line up with it.
Decided Decide(Real A, Real X, Real L) {
  const Real d = Abs(X - 50);
  auto lineUp = [&] { return 30 * ((90 - A) / 45 + (X - 50) / (2 * L)); };
  if (d < L / 2 && Abs(A - 90) <= 30) {
    return {8, lineUp()};
  }
  if (A >= 180 && A <= 270) {
    return {1, -30};
  }
  if (A >= 270 && A <= 360) {
    return {2, 30};
  }
  if (X < 50 && A >= 90 && A <= 180) {
    return {3, -30};
  }
  if (X >= 50 && A >= 0 && A <= 90) {
    return {4, 30};
  }
  if (d >= 2 * L && Abs(A - 90) >= 80) {
    return {6, 0};
  }
  if (d >= 2 * L) {
    return {5, X >= 50 ? 30 : -30};
  }
  if (A >= 45 && A <= 135) {
    return {8, lineUp()};
  }
  return {7, X >= 50 ? -30 : 30};
}

// The field, the road and the scale labels, drawn when the example is selected.
void DrawTruckScene(Controls& ui) {
  Surface& p = ui.Picture2;
  p.SetPosition(0, 0);
  p.SetSize(440, 440);
  p.Clear();
  p.Scale(-40, 400, 410, -30);

  p.Line(-40, 0, 400, 0, Colour1);
  p.Line(0, 400, 0, 0, Colour1);
  p.Line(0, 200, 400, 200, Colour1);
  p.Line(0, 400, 400, 400, Colour1);
  p.Line(400, 0, 400, 400, Colour1);
  p.Line(200, 0, 200, 400, Colour1);
  p.Line(180, 400, 180, 0, Colour1);
  p.Line(220, 400, 220, 0, Colour1);

  const struct {
    float x, y;
    const char* text;
  } labels[] = {
      {-30, 390, "100"}, {-30, 210, "50"}, {-5, -10, "0"},
      {175, -10, "45"},  {215, -10, "55"}, {390, -10, "100"},
  };
  for (const auto& label : labels) {
    p.SetCurrentPosition(label.x, label.y);
    p.Print(QString::fromLatin1(label.text));
  }
}

// Starts the timer, then reads the heading (Text4) and the position (Text5,
// Text6) and empties the log. A box that does not convert ends it with the
// start routines' message; the timer is already running by then.
void StartTruck(Dadeza& m, FormFields& f, Controls& ui) {
  RunWithStartTrap(ui, [&] {
    f.Wheelbase = 4;
    f.StepLen = m.SpeedFactor * m.V0;
    ui.Timer2.SetEnabled(true);
    ui.Timer2.SetInterval(100);
    f.Rule = 0;
    f.Steer = 0;
    f.Alfa = TextToLong(ui.Text4.Text());
    f.XT = TextToDouble(ui.Text5.Text());
    f.YT = TextToDouble(ui.Text6.Text());
    m.DescriptionText.clear();
  });
}

// One decision, one move, the trail, the log, a pause of 50 ms, and the end
// of the run once the truck is below the field.
void StepTruck(Dadeza& m, FormFields& f, Controls& ui) {
  f.DecisionOld = f.Decision;
  f.Decision = 0;
  f.XT0 = f.XT;
  f.CourseDeg = f.Alfa;
  f.RuleOld = f.Rule;

  const Decided decided = Decide(f.CourseDeg, f.XT, f.Wheelbase);
  f.Rule = decided.rule;
  f.Decision = decided.angle;
  f.Steer = f.Decision;

  // Both axles travel StepLen: the rear one along the body, the front one
  // along the steered wheels.
  const Real L = f.Wheelbase;
  const Real phi = f.CourseDeg * 3.14 / 180;
  const Real delta = f.Steer * 3.14 / 180;
  const Real frontX = f.XT + 0.5 * L * Cos(phi);
  const Real frontY = f.YT - 0.5 * L * Sin(phi);
  const Real rearX = f.XT - 0.5 * L * Cos(phi);
  const Real rearY = f.YT + 0.5 * L * Sin(phi);
  const Real frontX1 = frontX + f.StepLen * Cos(phi + delta);
  const Real frontY1 = frontY - f.StepLen * Sin(phi + delta);
  const Real rearX1 = rearX + f.StepLen * Cos(phi);
  const Real rearY1 = rearY - f.StepLen * Sin(phi);
  f.XT = (frontX1 + rearX1) / 2;
  f.YT = (frontY1 + rearY1) / 2;

  // The turn is the angle between the body's slope before and after the move.
  // A vertical body has no slope; the previous turn is then taken again.
  const Real dx = frontX - rearX;
  const Real dx1 = frontX1 - rearX1;
  if (dx != 0 && dx1 != 0) {
    const Real s1 = (rearY - frontY) / dx;
    const Real s2 = (rearY1 - frontY1) / dx1;
    const Real q = (s2 - s1) / (s1 * s2 + 1);
    f.TurnDeg = Atn(q) * 180 / 3.14;
  }
  f.Alfa = CLng(f.Alfa + f.TurnDeg);
  if (f.Alfa >= 360) {
    f.Alfa -= 360;
  }
  if (f.Alfa < 0) {
    f.Alfa += 360;
  }

  // The field is 400 drawing units for 100 m.
  ui.Picture2.Circle(ToSingle(f.XT * 400 / 100), ToSingle(f.YT * 400 / 100), 2, Blue);

  if (Fix(f.Decision) != Fix(f.DecisionOld) || f.Rule != f.RuleOld) {
    m.DescriptionText += QStringLiteral("пр. № ") + IntToText(f.Rule) + QStringLiteral("  угол ") +
                         NumToText(Fix(f.Decision).value()) + QStringLiteral("\r\n");
    ui.Text2.SetText(m.DescriptionText);
  }

  ui.Sleeper.Sleep(50);

  if (f.YT < 0) {
    ui.Timer2.SetEnabled(false);
  }
}

QStringList Description() {
  return {QCoreApplication::translate(
      "Examples",
      "В этом примере изменяется скорость автомобиля V0, которая влияет "
      "на шаг решения в метрах, т.е. принимая решение через "
      "1 секунду мы принимаем решение об изменении угла поворота "
      "рулевого колеса через расстояние равное 1*V0 м. А, изменяя "
      "в окошке Alfa0 угол направления первоначального движения "
      "и в окошках T и L его начальные координаты X и Y, мы "
      "задаем начальные условия движения. ")};
}

void PreparePicture(Dadeza&, Controls& ui) {
  DrawTruckScene(ui);
}

void ShowDefaults(Dadeza& m, Controls& ui) {
  ShowDescription(Description(), m, ui);
  ui.Text4.SetText(QStringLiteral("271"));
  ui.Text5.SetText(QStringLiteral("50"));
  ui.Text6.SetText(QStringLiteral("75"));
  m.V0 = 2;
  PreparePicture(m, ui);
}

// The truck's place and heading after each decision, the wheels' angle and
// the rule that decided it, as the trail and the log show them; a decision
// is taken once a second of driving.
constexpr RecordedQuantity kRecorded[] = {
    {QT_TRANSLATE_NOOP("Examples", "x"), units::kMetre,
     [](const StepState& s) { return s.f.XT.value(); }},
    {QT_TRANSLATE_NOOP("Examples", "y"), units::kMetre,
     [](const StepState& s) { return s.f.YT.value(); }},
    {QT_TRANSLATE_NOOP("Examples", "курс"), units::kDegree,
     [](const StepState& s) { return static_cast<double>(s.f.Alfa); }},
    {QT_TRANSLATE_NOOP("Examples", "угол поворота руля"), units::kDegree,
     [](const StepState& s) { return s.f.Steer.value(); }},
    {QT_TRANSLATE_NOOP("Examples", "номер правила"), "",
     [](const StepState& s) { return static_cast<double>(s.f.Rule); }},
    {QT_TRANSLATE_NOOP("Examples", "t"), units::kSecond,
     [](const StepState& s) { return static_cast<double>(s.steps); }},
};

}  // namespace

const Example& TruckExample() {
  static const Example example{
      .entry = QT_TRANSLATE_NOOP("Examples", "6-Грузовик"),
      .description = Description,
      .picture = ExamplePicture::Picture2,
      .showDefaults = ShowDefaults,
      .preparePicture = PreparePicture,
      .speedFromSlider = false,
      .usesStartSpeed = true,
      .start = StartTruck,
      .step = StepTruck,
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
