#pragma once

// What a run of an integrated example records after every step, column by
// column: the time, the state variables and the two readouts (these are
// the columns of the saved data), the two speeds, then what the example
// lets one derive: the conserved quantities and how far they drifted since
// the start, and the error against the exact answer where one is known. A
// student sees at a glance what the step size does.

#include <QString>
#include <memory>
#include <vector>

#include "engine/model_record.h"
#include "simulations/example.h"

namespace vantelo {

struct Column {
  QString name;  // as vantelo-sim prints it where it has the name
  QString unit;  // empty for a pure number
};

class RunColumns {
 public:
  // T, X1 .. W4, Text5, Text6: what "Сохранить данные…" writes.
  static constexpr int kSaved = 23;

  // At the start of a run, from the state its start routine set.
  explicit RunColumns(const Dadeza& start);
  // The columns of a run that keeps its own record (a model file's): the
  // first `saved` are what "Сохранить данные…" writes, all as numbers.
  RunColumns(std::vector<Column> columns, std::vector<int> accuracy, int saved);

  // How many of the first columns are saved, and how many of those, at
  // their end, are readouts saved as their boxes show them.
  int Saved() const { return saved_; }
  int TextColumns() const { return textColumns_; }

  const std::vector<Column>& Columns() const { return columns_; }
  int Count() const { return static_cast<int>(columns_.size()); }
  // The columns that judge the accuracy (drifts and errors), by index.
  const std::vector<int>& AccuracyColumns() const { return accuracy_; }

  // One row after a step. A readout is the number its box shows, or NaN
  // when the box does not show a number the model set. A figure that has no
  // value yet (the meeting time before the meeting) is NaN too.
  void Read(const Dadeza& m, double text5, double text6, double* row);

 private:
  int saved_ = kSaved, textColumns_ = 2;
  std::vector<Column> columns_;
  std::vector<int> accuracy_;
  std::unique_ptr<ExampleReadings> readings_;  // the example's own, if any
};

}  // namespace vantelo
