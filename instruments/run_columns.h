#pragma once

// What a run of an integrated example records after every step, column by
// column: the time, the state variables and the two readouts (these are
// the columns of the saved data), then what the example lets one derive:
// speeds, the conserved quantities and how far they drifted since the
// start, and the error against the exact answer where one is known. A
// student sees at a glance what the step size does.

#include <QString>
#include <optional>
#include <vector>

#include "engine/model_record.h"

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
  enum class Derived;
  void Add(const QString& name, const QString& unit, Derived what, bool accuracy = false);
  double Value(Derived what, const Dadeza& m);
  void TakeConservedAtStart(const Dadeza& start);

  int example_;
  int saved_ = kSaved, textColumns_ = 2;
  std::vector<Column> columns_;
  std::vector<Derived> derived_;
  std::vector<int> accuracy_;

  // What the drifts and errors are measured against.
  double energy0_ = 0, momentum0_ = 0, px0_ = 0, py0_ = 0;
  double x0_ = 0, y0_ = 0, vx0_ = 0, vy0_ = 0, v1_ = 0;
  double meetingTime_ = 0;
  std::optional<double> metAt_;     // the example's meeting time, once met
  std::optional<double> landedAt_;  // the projectile's range, once landed
  bool exactMotor_ = false;
  double omega_ = 0, omega0_ = 0, f0PerMass_ = 0;
};

// The mechanical energy of the planet in the Sun's field, and of the two
// balls with the spring of their overlap.
double MarsEnergy(const Dadeza& m);
double MarsAngularMomentum(const Dadeza& m);
double ImpactEnergy(const Dadeza& m);

}  // namespace vantelo
