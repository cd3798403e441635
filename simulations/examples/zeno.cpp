// Example 0, Zeno's race: Achilles (body 2) runs after the tortoise (body 1),
// which starts 100 m ahead at 1 m/s. Neither feels a force; the race ends when
// Achilles is ahead.
#include <QCoreApplication>
#include <cmath>
#include <optional>

#include "engine/figures.h"
#include "engine/readout.h"
#include "simulations/example.h"
#include "simulations/start_trap.h"

namespace vantelo {
namespace {

QStringList Description() {
  return {QCoreApplication::translate(
      "Examples",
      "В этом примере изменяется скорость Ахилеса = V0 (скорость черепахи "
      "всегда 1 м/с) и "
      "в окошке T выводится текущее время вычислительного эксперимента, а "
      "в окошке L координата на оси X Ахилеса (при T=0 у Ахилеса X=-100 м, а у "
      "черепахи X=0 м). "
      "А на рисунке Вы видете не только непосредственно перемещение по "
      "оси X Ахилеса и черепахи (кружки с красными линиями, длинна которых "
      "пропорциональна скоростям участников забега), но и осцилограмму "
      "этого вычислительного эксперимента, т.е. их перемещения с "
      "разверткой по времени забега (две пересекающиеся линии внизу).")};
}

constexpr auto PreparePicture = FreshSurface<200, 800>;

void ShowDefaults(Dadeza& m, Controls& ui) {
  ShowDescription(Description(), m, ui);
  m.V0 = 10;
  PreparePicture(m, ui);
}

void Start(Dadeza& m, FormFields&, Controls& ui) {
  RunWithStartTrap(ui, [&] {
    ClearState(m);
    m.M1 = 1;
    m.M2 = 1;
    m.RB = 0;
    m.H = 0.01;
    // The tortoise (body 1) on the line y = 40, Achilles (body 2) 100 m behind.
    m.X1 = 0;
    m.Y1 = 40;
    m.X2 = -100;
    m.VX1 = 1;
    m.VX2 = m.SpeedFactor * m.V0;
    m.SC = 20;
    m.SV = 5;
    m.SF = 1;
    m.X1S = m.X1 / m.SC;
    m.Y1S = m.Y1 / m.SC;
    m.XV1 = m.VX1 / m.SV + m.X1S;
    m.YV1 = m.VY1 / m.SV + m.Y1S;
    m.X2S = m.X2 / m.SC;
    m.Y2S = 0;
    m.XV2 = m.VX2 / m.SV + m.X2S;
    m.YV2 = m.VY2 / m.SV + m.Y2S;
    m.T = 0;
    m.TPlot = 0;
    m.TRAJ = 0;
    m.Y(1) = m.X1;
    m.Y(2) = m.Y1;
    m.Y(11) = m.VX1;
    m.Y(3) = m.X2;
    m.Y(13) = m.VX2;
    StartTimer(ui, 1);
  });
}

// Both run at constant speed.
template <typename Record>
void Forces(Record&) {}

// The end of the race.
bool AchillesAhead(const Dadeza& m) {
  return m.X2 > m.X1;
}

// Achilles and the tortoise, their positions against time, the readouts,
// and the end of the race once Achilles is ahead.
void Figures(Dadeza& m, Controls& ui) {
  Pen pen(ui.Picture1);
  Erased erased;
  EraseBodies(m, pen, erased);
  EraseBody2(m, pen, erased);
  pen.Line(m.XV1, m.Y1S, m.X1S, m.Y1S, EraseColour);
  MoveDrawnPositions(m);
  DrawBodies(m, pen);
  DrawBody2(m, pen, erased);
  pen.Line(m.XV1, m.Y1S, m.X1S, m.Y1S, Red);
  pen.Point(m.TPlot / 2 - 5, m.X1 / m.SC / 2 - 2, Red);
  pen.Point(m.TPlot / 2 - 5, m.X2 / m.SC / 2 - 2, Blue);
  ShowReadout(ui.Text5, m.TT);
  ShowReadout(ui.Text6, m.X2);
  if (AchillesAhead(m)) {
    pen.Line(m.X2S, 5, m.X2S, -5, Green);
    ui.Timer2.SetEnabled(false);
  }
}

// Achilles' place against the exact uniform motion, and the step's meeting
// time against the exact one.
class Readings : public ExampleReadings {
 public:
  explicit Readings(const Dadeza& start)
      : x0_(start.Y(3).value()),
        vx0_(start.Y(13).value()),
        meetingTime_((start.Y(1).value() - x0_) / (vx0_ - start.Y(11).value())) {
    Add(QT_TRANSLATE_NOOP("Examples", "ошибка x Ахиллеса"), units::kMetre, true);
    Add(QT_TRANSLATE_NOOP("Examples", "ошибка времени встречи"), units::kSecond, true);
  }
  void Read(const Dadeza& m, double* values) override {
    if (!metAt_ && AchillesAhead(m)) {
      metAt_ = m.T.value();
    }
    values[0] = m.X2.value() - (x0_ + vx0_ * m.T.value());
    values[1] = metAt_ ? *metAt_ - meetingTime_ : NAN;
  }

 private:
  double x0_, vx0_, meetingTime_;
  std::optional<double> metAt_;
};

// The runners' places, as the traces show them.
constexpr RecordedQuantity kRecorded[] = {
    kRecordedTime,
    {QT_TRANSLATE_NOOP("Examples", "x Ахиллеса"), units::kMetre, ModelValue<&Dadeza::X2>},
    {QT_TRANSLATE_NOOP("Examples", "x черепахи"), units::kMetre, ModelValue<&Dadeza::X1>},
};

}  // namespace

const Example& ZenoExample() {
  static const Example example{
      .entry = QT_TRANSLATE_NOOP("Examples", "0-Зенон"),
      .description = Description,
      .picture = ExamplePicture::Picture1,
      .showDefaults = ShowDefaults,
      .preparePicture = PreparePicture,
      .speedFromSlider = false,
      .usesStartSpeed = true,
      .start = Start,
      .step = IntegratedStep<Forces<Dadeza>, Figures>,
      .selfStepping = false,
      .rightHandSide = RightHandSide<Forces<Dadeza>>,
      .uncheckedStep = UncheckedStep<Forces<UncheckedState>>,
      .recorded = kRecorded,
      .readings = ReadingsFrom<Readings>,
      .linked = true,
  };
  return example;
}

}  // namespace vantelo
