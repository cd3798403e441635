#pragma once

// vantelo-sim --model FILE: a model file run without a window, with the
// options and the output of the examples' runs.

#include <QString>
#include <QStringList>

namespace vantelo {

// The usage lines for --model, for the command's help, in the user's language.
QString ModelUsage();

// Runs the command line `args` (with --model among them) and returns the
// exit code: 0 done, 1 a run stopped by a fault or an output that failed,
// 2 a usage or model file error.
int RunModelSim(const QStringList& args);

}  // namespace vantelo
