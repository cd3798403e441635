#include "window_logic/main_window_logic.h"

#include <QCoreApplication>

#include <optional>

#include "engine/figures.h"
#include "platform/number_text.h"
#include "simulations/example.h"
#include "simulations/start_trap.h"

namespace vantelo {
namespace {

// What the model module says when a step cannot be completed.
// Translated where they are shown, once the program's language is known.
const char* const kStepFaultLines[] = {
    QT_TRANSLATE_NOOP("FormR", "                Несовместимость параметров"),
    QT_TRANSLATE_NOOP("FormR", "Быстрее всего получились слишком большие ускорения"),
    QT_TRANSLATE_NOOP("FormR", "    и следоватедьно скорости и координаты, что при"),
    QT_TRANSLATE_NOOP("FormR", "заданных масштабах не позволяет вывести их на зкран"),
};
const char* const kStepFaultTitle = QT_TRANSLATE_NOOP("FormR", "Ошибка решения уравнений");

// The slider's caption as the window is designed.
const char* const kSpeedCaption = QT_TRANSLATE_NOOP("FormR", "начальная скорость");

const char* const kGeneralHint =
    QT_TRANSLATE_NOOP("FormR",
                      " Если в тексте книги вас заинтересует конкретный пример, "
                      "то выбрав его № из списка, вы можете запустить его "
                      "для просмотра в  разных вариантах, а после просмотра "
                      "закрыть. При этом Вы можете в любой момент остановить "
                      "пример, а затем продолжить его или сделать один шаг решения.");

QString Translated(const char* text) {
  return QCoreApplication::translate("FormR", text);
}

}  // namespace

FormR::FormR(Controls& ui) : ui_(ui) {}

void FormR::Form_Load() {
  for (const Example* example : Examples()) {
    ui_.List1.AddItem(QCoreApplication::translate("Examples", example->entry.toUtf8().constData()));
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

  m_.DescriptionText = Translated(kGeneralHint);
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
  const Example& example = FindExample(m_.ExampleNo);
  // A start without the selection that prepares the picture (at program
  // start, after "закрыть пример") prepares it as the selection would; the
  // boxes keep what the user typed.
  if (example.preparePicture != nullptr && prepared_ != m_.ExampleNo) {
    example.preparePicture(m_, ui_);
    prepared_ = m_.ExampleNo;
  }
  // The grid's redraws count from the run's own first tick, whatever ran
  // before.
  m_.TickCount = 0;
  example.start(m_, fields_, ui_);
}

void FormR::Command4_Click() {
  ui_.Timer2.SetEnabled(false);
}

void FormR::Command5_Click() {
  ui_.Picture1.SetSize(2, 2);
  ui_.Picture2.SetSize(2, 2);
  ui_.Picture3.SetSize(2, 2);
  ui_.Timer2.SetEnabled(false);
  prepared_.reset();
}

void FormR::Command6_Click() {
  ui_.Timer2.SetEnabled(true);
}

void FormR::Command7_Click() {
  Step();
}

void FormR::List1_Click() {
  const int before = m_.ExampleNo;
  m_.ExampleNo = CInt16(ui_.List1.ListIndex());
  // Another example ends the run: its next tick would step the new example,
  // not yet started, on the old one's state (the analog chains on the
  // impact's, which fails).
  if (m_.ExampleNo != before) {
    ui_.Timer2.SetEnabled(false);
  }
  ui_.Text3.SetText(IntToText(m_.ExampleNo));
  // An example that takes its speed from the slider shows its defaults after
  // the slider has been set; every other example's come before.
  const Example& example = FindExample(m_.ExampleNo);
  // The readouts of the example shown before are no values of this one:
  // what it shows there it writes itself, as a default or while it runs.
  if (example.preparePicture != nullptr) {
    ui_.Text5.SetText(QString());
    ui_.Text6.SetText(QString());
  }
  if (!example.speedFromSlider) {
    example.showDefaults(m_, ui_);
  }
  ui_.Slider1.SetValue(10);
  ui_.Slider1.SetValue(50);
  if (example.speedFromSlider) {
    example.showDefaults(m_, ui_);
  }
  if (example.preparePicture != nullptr) {
    prepared_ = m_.ExampleNo;
  }
}

void FormR::Slider1_Change() {
  const Real p = ui_.Slider1.Value();
  const bool speedFromSlider = FindExample(m_.ExampleNo).speedFromSlider;
  m_.DescriptionText = NumToText((m_.V0 * p / 50).value());
  if (speedFromSlider) {
    m_.DescriptionText = NumToText(((p / 10 - 1) * 2).value());
  }
  m_.V0Text =
      QStringLiteral(" V0 = ") + m_.DescriptionText + QCoreApplication::translate("FormR", " м/с");
  // An example without a start speed shows no other example's.
  ui_.Label4.SetText(FindExample(m_.ExampleNo).usesStartSpeed ? m_.V0Text
                                                              : Translated(kSpeedCaption));
  m_.SpeedFactor = p / 50;
  if (speedFromSlider) {
    m_.V0 = (p / 10 - 1) * 2;
  }
}

void FormR::Timer2_Timer() {
  const Example& example = FindExample(m_.ExampleNo);
  if (example.selfStepping) {
    SelfStepGuarded(example);
    return;
  }
  Increment(m_.TickCount);
  if (m_.TickCount > 9) {
    m_.TickCount = 0;
    DrawGrid();
  }
  RungeKuttaStepGuarded(example);
}

void FormR::Step() {
  const Example& example = FindExample(m_.ExampleNo);
  if (example.selfStepping) {
    SelfStepGuarded(example);
  } else {
    RungeKuttaStepGuarded(example);
  }
}

void FormR::SelfStepGuarded(const Example& example) {
  // A self-stepping example keeps its own state (the analog chains' water
  // volumes in Y0, the truck in the form's fields): a failed step is left as
  // it stopped and only the run is halted.
  try {
    example.step(m_, fields_, ui_);
  } catch (const RuntimeError&) {
    ReportStepFault();
  }
}

void FormR::RungeKuttaStepGuarded(const Example& example) {
  const Real plotTime = m_.TPlot;
  try {
    example.step(m_, fields_, ui_);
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
  QStringList lines;
  for (const char* line : kStepFaultLines) {
    lines << Translated(line);
  }
  ui_.Messages.Show(lines.join(QLatin1Char('\n')), Translated(kStepFaultTitle));
}

void FormR::DrawGrid() {
  vantelo::DrawGrid(ui_.Picture1);
}

}  // namespace vantelo
