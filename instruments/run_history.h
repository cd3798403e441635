#pragma once

// The record of the current run, one row of RunColumns after every step.
// Every row goes to a temporary file, so that a run of millions of steps
// is saved whole without holding it in memory; the plot gets a thinned copy
// in memory that never grows past a fixed number of rows (when it fills,
// every second row is dropped and from then on only every second new one is
// kept, and so on), so a long run stays whole from its start to its latest
// step at a coarser spacing.

#include <QString>
#include <QTemporaryFile>
#include <memory>
#include <vector>

#include "instruments/run_columns.h"

namespace vantelo {

class RunHistory {
 public:
  explicit RunHistory(long keptRows = 1 << 16);

  // A new run: forgets the old one. `text5` and `text6` are what the
  // readout boxes show at the start; a box that the example never sets
  // keeps it in the saved data. False when the temporary file cannot be
  // made; the run is then kept for the plot only, and `Error` says why.
  bool Begin(const Dadeza& start, const QString& text5, const QString& text6);
  bool Active() const { return columns_ != nullptr; }
  // The number of the example the run is of.
  int Example() const { return example_; }
  const RunColumns& Columns() const { return *columns_; }

  // After a step: its row, with the readouts as RunColumns::Read takes them.
  void Record(const Dadeza& m, double text5, double text6);

  long Rows() const { return rows_; }
  // The rows kept for the plot, each Columns().Count() values, oldest first.
  const std::vector<double>& Kept() const { return kept_; }
  long KeptRows() const;
  const double* Last() const { return last_.data(); }

  // The CSV of every row: "tick," and the saved columns' names, then a line
  // per step, numbers with 17 significant digits and a point, the readouts
  // as their boxes show them. False with `Error` set when it fails.
  bool SaveCsv(const QString& path);
  const QString& Error() const { return error_; }

 private:
  long keptLimit_;
  int example_ = -1;
  std::unique_ptr<RunColumns> columns_;
  std::unique_ptr<QTemporaryFile> file_;
  long rows_ = 0;
  long stride_ = 1;
  QString text5_, text6_;
  std::vector<double> kept_;
  std::vector<double> last_;
  QString error_;
};

}  // namespace vantelo
