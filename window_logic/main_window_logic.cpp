#include "window_logic/main_window_logic.h"

#include <optional>

#include "engine/runge_kutta.h"
#include "platform/number_text.h"
#include "simulations/analog_circuit.h"
#include "simulations/catalogue.h"
#include "simulations/start_routines.h"
#include "simulations/start_trap.h"
#include "simulations/truck_steering.h"

namespace vantelo {
namespace {

// What the model module says when a step cannot be completed.
const QStringList kStepFaultLines = {
    QStringLiteral("                Несовместимость параметров"),
    QStringLiteral("Быстрее всего получились слишком большие ускорения"),
    QStringLiteral("    и следоватедьно скорости и координаты, что при"),
    QStringLiteral("заданных масштабах не позволяет вывести их на зкран"),
};
const QString kStepFaultTitle = QStringLiteral("Ошибка решения уравнений");

const QString kGeneralHint = QStringLiteral(
    " Если в тексте книги вас заинтересует конкретный пример, "
    "то выбрав его № из списка, вы можете запустить его "
    "для просмотра в  разных вариантах, а после просмотра "
    "закрыть. При этом Вы можете в любой момент остановить "
    "пример, а затем продолжить его или сделать один шаг решения.");

}  // namespace

FormR::FormR(Controls& ui) : ui_(ui) {}

void FormR::Form_Load() {
  for (const QString& entry : CatalogueEntries()) {
    ui_.List1.AddItem(entry);
  }

  m_.CL = 299780000;
  m_.RH = Pow(10, 7) * 1.09677;
  m_.SpeedFactor = 1;
  m_.QE = 1.6e-19;
  m_.QA = m_.QE;
  m_.KC = Pow(10, 9) * 9;
  m_.KE2 = m_.KC * m_.QE * m_.QE;
  m_.GAM = Pow(10, -12) * 66.7;
  m_.PI = 3.141592654;
  m_.ME = Pow(10, -31) * 9.1095;
  m_.MP = Pow(10, -27) * 1.6726;

  ui_.Text4.SetText(QStringLiteral("45"));
  ui_.Text5.SetText(QStringLiteral("45"));
  ui_.Text6.SetText(QStringLiteral("45"));

  m_.DescriptionText = kGeneralHint;
  m_.ExampleNo = 0;
  ui_.Text3.SetText(IntToText(m_.ExampleNo));
  ui_.Text2.SetText(m_.DescriptionText);

  m_.M1 = m_.M2 = m_.M3 = 1;
  m_.J1 = m_.J2 = m_.J3 = m_.J4 = 1;
}

void FormR::Command3_Click() {
  // The number box is editable: text that is not a number gets the start
  // routines' own complaint, and nothing starts.
  std::optional<double> number;
  RunWithStartTrap(ui_, [&] { number = TextToDouble(ui_.Text3.Text()); });
  if (!number) {
    return;
  }
  // The new run's trajectories start afresh; nothing of the old run's is
  // drawn again over the new picture.
  ForgetTrails(m_);
  // "0" in the box gives example 0 its speed when no entry was ever selected.
  if (*number == 0) {
    m_.V0 = 10;
  }
  switch (m_.ExampleNo) {
    case 0:
      StartZeno(m_, ui_);
      break;
    case 1:
      StartEngine(m_, ui_);
      break;
    case 2:
      StartMars(m_, ui_);
      break;
    case 3:
      StartProjectile(m_, ui_);
      break;
    case 4:
      StartBrachistochrone(m_, ui_);
      break;
    case 5:
      StartAnalog(m_, fields_, ui_);
      break;
    case 6:
      StartTruck(m_, fields_, ui_);
      break;
    case 7:
      StartImpact(m_, ui_);
      break;
    case 8:
      StartCrank(m_, ui_);
      break;
    default:
      ShowNoExample(m_, ui_);
      break;
  }
}

void FormR::Command4_Click() {
  ui_.Timer2.SetEnabled(false);
}

void FormR::Command5_Click() {
  ui_.Picture1.SetSize(2, 2);
  ui_.Picture2.SetSize(2, 2);
  ui_.Picture3.SetSize(2, 2);
  ui_.Timer2.SetEnabled(false);
}

void FormR::Command6_Click() {
  ui_.Timer2.SetEnabled(true);
}

void FormR::Command7_Click() {
  Step();
}

void FormR::List1_Click() {
  m_.ExampleNo = CInt16(ui_.List1.ListIndex());
  ui_.Text3.SetText(IntToText(m_.ExampleNo));
  // Example 4 takes its speed from the slider, so its defaults come after the
  // slider has been set; every other example's come before.
  if (m_.ExampleNo != 4) {
    ShowDefaults();
  }
  ui_.Slider1.SetValue(10);
  ui_.Slider1.SetValue(50);
  if (m_.ExampleNo == 4) {
    ShowDefaults();
  }
}

void FormR::ShowDefaults() {
  switch (m_.ExampleNo) {
    case 0:
      ShowDescription();
      m_.V0 = 10;
      PrepareSurface(200, 800);
      break;
    case 1:
      ShowDescription();
      m_.V0 = 10;
      PrepareSurface(400, 400);
      ui_.Text4.SetText(NumToText(0.1));
      break;
    case 2:
      ShowDescription();
      m_.V0 = 26470;
      PrepareSurface(400, 400);
      break;
    case 3:
      ShowDescription();
      ui_.Text4.SetText(QStringLiteral("45"));
      m_.V0 = 200;
      PrepareSurface(400, 400);
      break;
    case 4:
      ShowDescription();
      PrepareSurface(400, 400);
      ui_.Slider1.SetValue(10);
      break;
    case 5:
      ShowDescription();
      ui_.Text4.SetText(QStringLiteral("1"));
      DrawAnalogScheme(ui_);
      break;
    case 6:
      ShowDescription();
      ui_.Text4.SetText(QStringLiteral("271"));
      ui_.Text5.SetText(QStringLiteral("50"));
      ui_.Text6.SetText(QStringLiteral("75"));
      m_.V0 = 2;
      DrawTruckScene(ui_);
      break;
    case 7:
      ShowDescription();
      m_.V0 = 10;
      PrepareSurface(400, 400);
      ui_.Text4.SetText(QStringLiteral("400"));
      break;
    case 8:
      ShowDescription();
      m_.V0 = 2;
      PrepareSurface(400, 400);
      ui_.Text4.SetText(QStringLiteral("1"));
      ui_.Text5.SetText(QStringLiteral("10"));
      ui_.Text6.SetText(QStringLiteral("10"));
      break;
    default:
      break;  // no example: the description box keeps what it shows
  }
}

void FormR::ShowDescription() {
  const QStringList lines = DescriptionLines(m_.ExampleNo);
  m_.DescriptionText = lines.value(0);
  for (qsizetype i = 1; i < lines.size(); ++i) {
    m_.DescriptionText += lines[i];
  }
  ui_.Text2.SetText(m_.DescriptionText);
}

void FormR::PrepareSurface(int height, int width) {
  ui_.Picture1.SetSize(width, height);
  ui_.Picture1.Clear();
  ForgetTrails(m_);
  DrawGrid();
}

void FormR::Slider1_Change() {
  const Real p = ui_.Slider1.Value();
  m_.DescriptionText = NumToText((m_.V0 * p / 50).value());
  if (m_.ExampleNo == 4) {
    m_.DescriptionText = NumToText(((p / 10 - 1) * 2).value());
  }
  m_.V0Text = QStringLiteral(" V0 = ") + m_.DescriptionText + QStringLiteral(" м/с");
  ui_.Label4.SetText(m_.V0Text);
  m_.SpeedFactor = p / 50;
  if (m_.ExampleNo == 4) {
    m_.V0 = (p / 10 - 1) * 2;
  }
}

void FormR::Timer2_Timer() {
  if (SelfStepping()) {
    SelfStepGuarded();
    return;
  }
  Increment(m_.TickCount);
  if (m_.TickCount > 9) {
    m_.TickCount = 0;
    DrawGrid();
  }
  RungeKuttaStepGuarded();
}

void FormR::Step() {
  if (SelfStepping()) {
    SelfStepGuarded();
  } else {
    RungeKuttaStepGuarded();
  }
}

bool FormR::SelfStepping() const {
  return m_.ExampleNo == 5 || m_.ExampleNo == 6;
}

void FormR::SelfStepGuarded() {
  // The analog and truck examples keep their own state (water volumes in Y0,
  // the truck in the form's fields): a failed step is left as it stopped and
  // only the run is halted.
  try {
    if (m_.ExampleNo == 5) {
      StepAnalog(m_, fields_, ui_);
    } else {
      StepTruck(m_, fields_, ui_);
    }
  } catch (const RuntimeError&) {
    ReportStepFault();
  }
}

void FormR::RungeKuttaStepGuarded() {
  const Real plotTime = m_.TPlot;
  try {
    RungeKuttaStep(m_, ui_);
  } catch (const RuntimeError&) {
    // Back to the state at the start of the failed step: the run can be
    // continued from there once the user has changed what made it fail.
    for (int i = 1; i <= 20; ++i) {
      m_.Y(i) = m_.Y0(i);
    }
    CopyStateToNamed(m_);
    m_.TPlot = plotTime;
    ReportStepFault();
  }
}

void FormR::ReportStepFault() {
  // Stop first: the message box is modal but the timer would keep ticking.
  ui_.Timer2.SetEnabled(false);
  ui_.Messages.Show(kStepFaultLines.join(QLatin1Char('\n')), kStepFaultTitle);
}

void FormR::DrawGrid() {
  Surface& p = ui_.Picture1;
  p.SetPosition(0, 0);
  p.Scale(-5, 5, 5, -5);
  // The grid only mends pixels; on a surface without any, every tenth tick
  // would go through hundreds of lines for nothing.
  if (!p.ShowsPixels()) {
    return;
  }
  for (int i = -5; i <= 5; ++i) {
    for (int k = -5; k <= 5; ++k) {
      p.Line(static_cast<float>(-i), static_cast<float>(k), static_cast<float>(i),
             static_cast<float>(k), Colour1);
      p.Line(static_cast<float>(i), static_cast<float>(-k), static_cast<float>(i),
             static_cast<float>(k), Colour1);
    }
  }
  p.Line(-5, 0, 5, 0, AxisGrey);
  p.Line(0, -5, 0, 5, AxisGrey);
}

}  // namespace vantelo
