#pragma once

// The record of the current run, one row of RunColumns after every step.
// The rows go to a file in the temporary folder ($TMPDIR, else /tmp) named
// vantelo-run-XXXXXX, removed with the run, so that a run of millions of
// steps is saved without holding it in memory. The file keeps the last
// kRecordedRows steps (older ones are written over), so it never grows past
// RecordBytes(). Where the folder is missing or the disk fills, recording
// stops with one message naming the folder and the system's reason; the steps
// recorded so far stay savable and the run goes on. The plot gets a thinned copy
// in memory that never grows past a fixed number of rows (when it fills,
// every second row is dropped and from then on only every second new one is
// kept, and so on), so a long run stays whole from its start to its latest
// step at a coarser spacing.

#include <QString>
#include <memory>
#include <vector>

#include "instruments/run_columns.h"

namespace vantelo {

class RunHistory {
 public:
  // The steps the record keeps: at the fastest pace some 40 minutes of a run.
  static constexpr long kRecordedRows = 1000000;

  explicit RunHistory(long keptRows = 1 << 16, long recordedRows = kRecordedRows);
  RunHistory(RunHistory&&) noexcept;
  RunHistory& operator=(RunHistory&&) noexcept;
  ~RunHistory();

  // The steps the record keeps, the most its file takes in bytes (before
  // a run, the most a run of any example takes), and whether rows still go
  // to it.
  long RecordLimit() const { return recordLimit_; }
  long long RecordBytes() const;
  bool Recording() const { return recording_; }
  // Where the record is written: $TMPDIR, or /tmp where it is not set.
  static QString Folder();

  // A new run of the example `start` is of: forgets the old one. False when
  // the record's file cannot be made; the run is then kept for the plot
  // only, and `Error` says why. An entry without an example leaves no run.
  bool Begin(const Dadeza& start);
  // A new run with columns of its own, whose rows come whole to Record.
  bool Begin(std::unique_ptr<RunColumns> columns);
  bool Active() const { return columns_ != nullptr; }
  // The number of the example the run is of; -1 for a run with columns of its own.
  int Example() const { return example_; }
  const RunColumns& Columns() const { return *columns_; }

  // After a step of the run's example: its row. A step of another example
  // (selected, not started) is no step of this run.
  void Record(const Dadeza& m, const FormFields& f);
  // After a step of a run with columns of its own: its row, Columns().Count() values.
  void Record(const double* row);

  // The steps of the run, and those of them the record holds.
  long Rows() const { return rows_; }
  long RecordedRows() const;
  // The first step the record holds, from 1.
  long FirstRecorded() const { return recorded_ - RecordedRows() + 1; }
  // Once, after the step whose row could not be written: why, with the
  // folder's name. Empty otherwise.
  QString TakeStopMessage();
  // The rows kept for the plot, each Columns().Count() values, oldest first.
  const std::vector<double>& Kept() const { return kept_; }
  long KeptRows() const;
  const double* Last() const { return last_.data(); }

  // The CSV of the steps the record holds: "tick," and the saved columns'
  // names with their units, then a line per step, numbers with 17
  // significant digits and a point. False with `Error` set when it fails.
  bool SaveCsv(const QString& path);
  const QString& Error() const { return error_; }

 private:
  struct File;
  // The values and bytes of a saved row.
  std::size_t RowDoubles() const;
  long long RowBytes() const;
  void Keep();
  void Flush();
  void Stop(int error);

  long keptLimit_;
  long recordLimit_;
  int example_ = -1;
  std::unique_ptr<RunColumns> columns_;
  std::unique_ptr<File> file_;
  bool recording_ = false;       // rows still go to the file
  long recorded_ = 0;            // rows recorded: those on disk, then those pending
  long written_ = 0;             // rows on disk (the file keeps the last recordLimit_)
  std::vector<double> pending_;  // rows not yet written
  QString stopMessage_;          // not yet taken
  long rows_ = 0;
  long stride_ = 1;
  std::vector<double> kept_;
  std::vector<double> last_;
  QString error_;
};

}  // namespace vantelo
