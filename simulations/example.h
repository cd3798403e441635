#pragma once

// One example of the viewer, described once: its entry in the list and its
// description, its default values and surface, its start routine, its
// equations and the figures it draws after a step (or a step of its own),
// and what a run of it records. Each example is one file under
// simulations/examples/; the table in example_table.cpp lists them by
// number. The window's logic, the instruments, the window and the tools ask
// the table and never branch on an example's number.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "engine/forces.h"
#include "engine/model_record.h"
#include "engine/runge_kutta.h"
#include "engine/window_controls.h"
#include "simulations/form_fields.h"

namespace vantelo {

// The acceleration of gravity of every example with weight, in m/s².
inline constexpr double kGravity = 9.8;

// The window's drawing surface an example draws on.
enum class ExamplePicture { None, Picture1, Picture2, Picture3 };

// The state a recorded quantity is read from after a step: the model record,
// the window's fields that the self-stepping examples keep, and the steps
// since the start of the run, this one included.
struct StepState {
  const Dadeza& m;
  const FormFields& f;
  long steps;
};

// A quantity an example records after every step: what its picture, its
// readouts or its log show, named as the book names it. The name and the
// unit are translated in the "Examples" context where they are shown.
struct RecordedQuantity {
  const char* name;
  const char* unit;  // empty for a pure number
  double (*read)(const StepState& s);
};

// The units of the recorded quantities.
namespace units {
inline constexpr char kSecond[] = QT_TRANSLATE_NOOP("Examples", "с");
inline constexpr char kMetre[] = QT_TRANSLATE_NOOP("Examples", "м");
inline constexpr char kMetrePerSecond[] = QT_TRANSLATE_NOOP("Examples", "м/с");
inline constexpr char kNewton[] = QT_TRANSLATE_NOOP("Examples", "Н");
inline constexpr char kVolt[] = QT_TRANSLATE_NOOP("Examples", "В");
inline constexpr char kDegree[] = QT_TRANSLATE_NOOP("Examples", "°");
inline constexpr char kRadian[] = QT_TRANSLATE_NOOP("Examples", "рад");
inline constexpr char kRadianPerSecond[] = QT_TRANSLATE_NOOP("Examples", "рад/с");
inline constexpr char kJoule[] = QT_TRANSLATE_NOOP("Examples", "Дж");
inline constexpr char kMomentum[] = QT_TRANSLATE_NOOP("Examples", "кг·м/с");
inline constexpr char kAngularMomentum[] = QT_TRANSLATE_NOOP("Examples", "кг·м²/с");
}  // namespace units

// A member of the model record as the step left it.
template <auto Member>
double ModelValue(const StepState& s) {
  return (s.m.*Member).value();
}

// The time of an integrated example.
inline constexpr RecordedQuantity kRecordedTime = {QT_TRANSLATE_NOOP("Examples", "t"),
                                                   units::kSecond, ModelValue<&Dadeza::T>};

// A column an example adds to the record of a run.
struct ExampleColumn {
  QString name;
  QString unit;           // empty for a pure number
  bool accuracy = false;  // a drift or an error, which judges the step size
};

// What an example lets one derive from a run, step by step: conserved
// quantities and how far they drifted since the start, errors against an
// exact answer. Made at the start of a run, from the state its start
// routine set.
class ExampleReadings {
 public:
  virtual ~ExampleReadings() = default;
  const std::vector<ExampleColumn>& Columns() const { return columns_; }
  // One value per column after a step; NaN for a figure that has no value
  // yet (a meeting time before the meeting).
  virtual void Read(const Dadeza& m, double* values) = 0;

 protected:
  // `name` and `unit` as the recorded quantities give theirs.
  void Add(const char* name, const char* unit, bool accuracy = false) {
    columns_.push_back({QCoreApplication::translate("Examples", name),
                        QCoreApplication::translate("Examples", unit), accuracy});
  }

 private:
  std::vector<ExampleColumn> columns_;
};

// The readings of an example whose readings start from the run's first state.
template <class Readings>
std::unique_ptr<ExampleReadings> ReadingsFrom(const Dadeza& start) {
  return std::make_unique<Readings>(start);
}

struct Example {
  // The entry in the list ("0-Зенон"), and the description line by line, to
  // be joined with nothing in between; empty when there is none.
  QString entry;
  QStringList (*description)();
  ExamplePicture picture;
  // On selection: the description, the default values, a fresh surface.
  void (*showDefaults)(Dadeza& m, Controls& ui);
  // The fresh surface alone, as a selection leaves it (sized, cleared, its
  // grid or scheme drawn); null for an entry without a picture.
  void (*preparePicture)(Dadeza& m, Controls& ui);
  // The slider sets the start speed V0 itself, so the defaults are shown
  // after the slider has been set.
  bool speedFromSlider;
  // The example starts at the speed V0 that the slider scales; the slider's
  // caption shows it.
  bool usesStartSpeed;
  // "начать пример".
  void (*start)(Dadeza& m, FormFields& f, Controls& ui);
  // One step with its drawing: the Runge-Kutta step over the example's
  // equations, or the example's own step when `selfStepping`.
  void (*step)(Dadeza& m, FormFields& f, Controls& ui);
  bool selfStepping;
  // The equations alone: DY from Y. Null for a self-stepping example.
  void (*rightHandSide)(Dadeza& m);
  // The same step's model without the checks and without any drawing, from
  // the same forces: what the benchmark measures the headless tick against.
  // Null where there is nothing to measure.
  void (*uncheckedStep)(UncheckedState& m);
  // What a run records after every step, in the order the record keeps
  // it: the plot offers the first against the second until the user chooses
  // (or against the first accuracy figure of the readings, where there is
  // one). Empty for an entry without an example.
  std::span<const RecordedQuantity> recorded;
  // What one derives from a run in the record's further columns, or null
  // for nothing.
  std::unique_ptr<ExampleReadings> (*readings)(const Dadeza& start);
  // The book's links may run it.
  bool linked;
};

// The entries of the list, in order: an entry's index is its example number.
std::span<const Example* const> Examples();
// The example of `number`; a number without an entry has no example.
const Example& FindExample(int number);
// The highest number that the book's links may run.
int LastLinkedExample();

// What the examples' own files share.

// The equations of motion with the example's forces.
template <void (*Forces)(Dadeza&)>
void RightHandSide(Dadeza& m) {
  EvaluateForces(m, Forces);
}

// The step of an integrated example: the Runge-Kutta step over its forces,
// then its figures.
template <void (*Forces)(Dadeza&), void (*Figures)(Dadeza&, Controls&)>
void IntegratedStep(Dadeza& m, FormFields&, Controls& ui) {
  RungeKuttaStep(m, RightHandSide<Forces>, [&ui](Dadeza& s) { Figures(s, ui); });
}

// The step of an integrated example in unchecked arithmetic, with `Model`,
// if any, the part of its figures that changes the state.
template <void (*Forces)(UncheckedState&), void (*Model)(UncheckedState&) = nullptr>
void UncheckedStep(UncheckedState& m) {
  RungeKuttaStep(
      m, [](UncheckedState& s) { EvaluateForces(s, Forces); },
      [](UncheckedState& s) {
        if constexpr (Model != nullptr) {
          Model(s);
        }
      });
}

// Shows the description in Text2, through the shared work string.
void ShowDescription(const QStringList& lines, Dadeza& m, Controls& ui);
// Picture1 at the given size, cleared, with its grid; no kept trajectory.
void PrepareSurface(Dadeza& m, Controls& ui, int height, int width);
template <int Height, int Width>
void FreshSurface(Dadeza& m, Controls& ui) {
  PrepareSurface(m, ui, Height, Width);
}
// The state vector Y(1..20) back to zero.
void ClearState(Dadeza& m);
// The number in an input box, read in the user's locale.
Real ReadBox(const TextBox& box);
// Switches Timer2 on at the given interval, the last act of a start routine.
void StartTimer(Controls& ui, int interval);

// The state a run starts from as its first step sees it: start routines set
// the state vector, and the named variables follow it only after a step.
Dadeza StartOfRun(const Dadeza& start);
// The length of (x, y), as the instruments have always computed it.
inline double Hypot(double x, double y) {
  return std::sqrt(x * x + y * y);
}

}  // namespace vantelo
