// The entries of the list that hold no example, and every number without an
// entry. Starting one says so; a single step moves the bodies uniformly, as
// an integrated example without forces would.

#include <QCoreApplication>
#include "engine/figures.h"
#include "simulations/example.h"

namespace vantelo {
namespace {

QStringList Description() {
  return {};
}

// The description box keeps what it shows.
void ShowDefaults(Dadeza&, Controls&) {}

void ShowNoExample(Controls& ui) {
  ui.Text2.SetText(QCoreApplication::translate("Examples", "Нет примера"));
}

void Start(Dadeza&, FormFields&, Controls& ui) {
  ShowNoExample(ui);
}

// Number 9 first loads the constants of an electron; nothing else changes.
void StartElectron(Dadeza& m, FormFields&, Controls& ui) {
  m.KE2 = m.KC * m.QE * m.QA;
  m.M2 = m.ME;
  m.RK = m.RB;
  m.X2 = m.RB;
  ShowNoExample(ui);
}

void NoForces(Dadeza&) {}

Example NoExample(const char* entry, void (*start)(Dadeza&, FormFields&, Controls&)) {
  return {
      .entry = QString::fromUtf8(entry),
      .description = Description,
      .picture = ExamplePicture::None,
      .showDefaults = ShowDefaults,
      .preparePicture = nullptr,
      .speedFromSlider = false,
      .usesStartSpeed = false,
      .start = start,
      .step = IntegratedStep<NoForces, DrawCommonFigures>,
      .selfStepping = false,
      .rightHandSide = RightHandSide<NoForces>,
      .uncheckedStep = nullptr,
      .recorded = {},
      .readings = nullptr,
      .linked = false,
  };
}

}  // namespace

const Example& ElectronEntry() {
  static const Example example =
      NoExample(QT_TRANSLATE_NOOP("Examples", "9-нет примера"), StartElectron);
  return example;
}

const Example& EmptyEntry(int number) {
  static const Example ten = NoExample(QT_TRANSLATE_NOOP("Examples", "10-нет примера"), Start);
  static const Example eleven = NoExample(QT_TRANSLATE_NOOP("Examples", "11-нет примера"), Start);
  static const Example none = NoExample("", Start);
  return number == 10 ? ten : number == 11 ? eleven : none;
}

}  // namespace vantelo
