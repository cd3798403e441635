#pragma once

// What one vantelo-sim command writes, of an example or of a model, single
// run or sweep: the files of --csv and --png, where asked for, and the report
// on standard output.

#include <QString>
#include <optional>

#include "tools/output_file.h"

namespace vantelo {

struct SimOutputs {
  // Opens them all before the run, so that a place that cannot be written
  // stops it before it starts; the reason, in the user's language, when one
  // cannot be opened. A null path is an output not asked for.
  std::optional<QString> Open(const QString& csvPath, const QString& pngPath);

  // Every output to its end; a failure is told on stderr, and the files that
  // failed are not left half-written.
  bool Commit();

  std::optional<OutputFile> csv, png;
  OutputFile report{QStringLiteral("-")};
};

}  // namespace vantelo
