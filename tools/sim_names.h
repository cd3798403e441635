#pragma once

// The names vantelo-sim can print: model variables (X2), array elements
// (Y(3), ANGK(10)), fields of the main window (Alfa), the text boxes and a few
// control states. A new name is one more row in the tables of sim_names.cpp.

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

#include "headless/headless_run.h"
#include "window_logic/main_window_logic.h"

namespace vantelo {

// vantelo-sim's texts in the user's language. The class has its context's
// name, which lupdate takes for the context where it does not see the class.
struct VanteloSim {
  Q_DECLARE_TR_FUNCTIONS(VanteloSim)
};

using SimValue = std::variant<double, long long, QString>;
using SimReader = std::function<SimValue(FormR&)>;

// One run as vantelo-sim makes it, and the names it prints at the end.
struct SimSetup : RunSetup {
  QStringList names;
  std::vector<SimReader> readers;
};

// The reader of a name, or nothing when there is no such name or the index
// lies outside its array.
std::optional<SimReader> FindSimName(const QString& name);

// Numbers with 17 significant digits and "." whatever the locale; texts with
// carriage return, line feed and backslash escaped so that a value never
// spans lines.
QString FormatSimValue(const SimValue& value);
QString EscapeLine(const QString& text);

}  // namespace vantelo
