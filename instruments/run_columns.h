#pragma once

// What a run records after every step, column by column. A run of an
// example records the quantities the example names (what its picture, its
// readouts or its log show; these are the columns of the saved data), then
// what the example lets one derive: the conserved quantities and how far
// they drifted since the start, and the error against the exact answer
// where one is known. A student sees at a glance what the step size does.

#include <QString>
#include <memory>
#include <vector>

#include "engine/model_record.h"
#include "simulations/example.h"
#include "simulations/form_fields.h"

namespace vantelo {

struct Column {
  QString name;  // as the reader knows it
  QString unit;  // empty for a pure number
};

// A column's name with its unit, as the plot and the saved data show it.
QString ColumnTitle(const Column& c);

class RunColumns {
 public:
  // At the start of a run of an example, from the state its start routine
  // set. An entry without an example records nothing.
  explicit RunColumns(const Dadeza& start);
  // The columns of a run that keeps its own record (a model file's): the
  // first `saved` are what "Сохранить данные…" writes.
  RunColumns(std::vector<Column> columns, std::vector<int> accuracy, int saved);

  // How many of the first columns are saved.
  int Saved() const { return saved_; }

  const std::vector<Column>& Columns() const { return columns_; }
  int Count() const { return static_cast<int>(columns_.size()); }
  // The columns that judge the accuracy (drifts and errors), by index.
  const std::vector<int>& AccuracyColumns() const { return accuracy_; }

  // One row after a step. A figure that has no value yet (the meeting time
  // before the meeting) is NaN.
  void Read(const Dadeza& m, const FormFields& f, double* row);

 private:
  int saved_ = 0;
  std::vector<Column> columns_;
  std::vector<int> accuracy_;
  std::span<const RecordedQuantity> recorded_;  // the example's, if any
  std::unique_ptr<ExampleReadings> readings_;   // the example's own, if any
  long steps_ = 0;
};

}  // namespace vantelo
