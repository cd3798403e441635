/*
 * Builds a run's columns: first the example's recorded quantities, which are the saved ones, then
 * its readings object's columns, noting which of those judge accuracy. Read fills a row in the
 * same order.
 */
#include "instruments/run_columns.h"

#include <QCoreApplication>

namespace vantelo {

QString ColumnTitle(const Column& c) {
  return c.unit.isEmpty() ? c.name : c.name + QStringLiteral(", ") + c.unit;
}

RunColumns::RunColumns(std::vector<Column> columns, std::vector<int> accuracy, int saved)
    : saved_(saved), columns_(std::move(columns)), accuracy_(std::move(accuracy)) {}

RunColumns::RunColumns(const Dadeza& start) {
  const Example& example = FindExample(start.ExampleNo);
  recorded_ = example.recorded;
  if (recorded_.empty()) {
    return;
  }
  for (const RecordedQuantity& q : recorded_) {
    columns_.push_back({QCoreApplication::translate("Examples", q.name),
                        QCoreApplication::translate("Examples", q.unit)});
  }
  // saved_ counts only the recorded quantities, so the readings' columns stay out of what is
  // saved.
  saved_ = Count();
  if (example.readings != nullptr) {
    readings_ = example.readings(start);
    for (const ExampleColumn& c : readings_->Columns()) {
      if (c.accuracy) {
        // Count() before the push is the index the new column gets.
        accuracy_.push_back(Count());
      }
      columns_.push_back({c.name, c.unit});
    }
  }
}

void RunColumns::Read(const Dadeza& m, const FormFields& f, double* row) {
  // steps_ grows before the read, so the first row sees step 1.
  const StepState state{m, f, ++steps_};
  for (const RecordedQuantity& q : recorded_) {
    *row++ = q.read(state);
  }
  if (readings_) {
    readings_->Read(m, row);
  }
}

}  // namespace vantelo
