#pragma once

// One example run headless, as the window runs it, with its history.

#include "headless/headless_run.h"
#include "instruments/run_history.h"

namespace vantelo {

class RunRig {
 public:
  explicit RunRig(int example) { run.Select(example); }
  // Presses "начать пример" and starts the history as the window does.
  void Start() {
    form.Command3_Click();
    history.Begin(form.Model());
  }
  void Tick() {
    form.Timer2_Timer();
    Record();
  }
  // The row of the state as it stands, as after a step.
  void Record() { history.Record(form.Model(), form.Fields()); }
  double Last(const QString& column) const {
    const std::vector<Column>& columns = history.Columns().Columns();
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].name == column) {
        return history.Last()[i];
      }
    }
    ADD_FAILURE() << "no column " << column.toStdString();
    return NAN;
  }

  HeadlessControls c;
  HeadlessRun run{c};
  FormR& form = run.Form();
  RunHistory history;
};

}  // namespace vantelo
