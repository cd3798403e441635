#include "instruments/run_columns.h"

namespace vantelo {

RunColumns::RunColumns(std::vector<Column> columns, std::vector<int> accuracy, int saved)
    : saved_(saved),
      textColumns_(0),
      columns_(std::move(columns)),
      accuracy_(std::move(accuracy)) {}

RunColumns::RunColumns(const Dadeza& start) {
  columns_.push_back({QStringLiteral("T"), QStringLiteral("с")});
  for (const StateVariable& v : kStateVariables) {
    columns_.push_back({QString::fromLatin1(v.name), QString::fromUtf8(v.unit)});
  }
  columns_.push_back({QStringLiteral("Text5"), QString()});
  columns_.push_back({QStringLiteral("Text6"), QString()});
  columns_.push_back({QStringLiteral("V1"), QStringLiteral("м/с")});
  columns_.push_back({QStringLiteral("V2"), QStringLiteral("м/с")});

  const Example& example = FindExample(start.ExampleNo);
  if (example.readings != nullptr) {
    readings_ = example.readings(start);
    for (const ExampleColumn& c : readings_->Columns()) {
      if (c.accuracy) {
        accuracy_.push_back(Count());
      }
      columns_.push_back({c.name, c.unit});
    }
  }
}

void RunColumns::Read(const Dadeza& m, double text5, double text6, double* row) {
  row[0] = m.T.value();
  for (std::size_t i = 0; i < kStateVariables.size(); ++i) {
    row[1 + i] = (m.*(kStateVariables[i].member)).value();
  }
  row[kSaved - 2] = text5;
  row[kSaved - 1] = text6;
  row[kSaved] = Hypot(m.VX1.value(), m.VY1.value());
  row[kSaved + 1] = Hypot(m.VX2.value(), m.VY2.value());
  if (readings_) {
    readings_->Read(m, row + kSaved + 2);
  }
}

}  // namespace vantelo
