#pragma once

// Parameter sweeps of vantelo-sim: one headless run of the example per value
// (or per point of a grid of values), spread over the cores, one CSV row per
// run. A sweep can be cut into equal shards, so that its parts run on other
// machines and their CSV files concatenate into the whole table.

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "headless/headless_run.h"
#include "tools/sim_names.h"

namespace vantelo {

// NAME=FROM:TO:STEP: the input box Text3..Text6 or the slider Slider1 (or,
// for a model, one of `names`, its parameters) takes FROM, FROM + STEP, ...
// up to TO (TO itself when the steps reach it).
struct SweepAxis {
  QString name;
  double from = 0, to = 0, step = 0;
  long count = 0;
};

// The axis, or the reason it cannot be one.
std::optional<SweepAxis> ParseSweepAxis(const QString& text, QString& error,
                                        const QStringList& names = {});

// K/N with 1 <= K <= N: the K-th of N equal parts of the runs.
struct Shard {
  long part = 1, parts = 1;
};
std::optional<Shard> ParseShard(const QString& text, QString& error);

struct SweepOptions {
  std::vector<SweepAxis> axes;
  Shard shard;
  int jobs = 0;          // threads; 0 for one per core
  bool picture = false;  // whether to draw the results against the first axis
};

// The runs of a grid of axes, or nothing when there are more than the limit
// that SweepLimitError states.
std::optional<long> SweepRuns(const std::vector<SweepAxis>& axes);
QString SweepLimitError();

// The table's header line.
QString SweepHeader(const QStringList& names, const SweepOptions& options);

// Runs the shard: `row` gets each run's CSV line, in the sweep's order
// whatever the threads, as soon as the runs before it are done; results wait
// for that in a window of a few dozen runs per thread, so memory stays the
// same for any grid. `row` and `progress` (the runs done so far) are called
// from the calling thread.
struct SweepTable {
  QString header;
  long first = 0;  // index of the shard's first run in the whole sweep
  long total = 0;  // runs in the whole sweep
  QImage picture;  // when asked for
};
SweepTable RunSweepTable(const SimSetup& setup, const SweepOptions& options,
                         const std::function<void(const QString& row)>& row,
                         const std::function<void(long done, long of)>& progress = {});

// What one run of a sweep gives, for runs of other kinds than the examples
// (a model file): the printed values and the first message, if any.
struct SweepRun {
  std::vector<SimValue> values;
  QString message;
};
// Called from several threads at once with the values of the axes.
using SweepRunner = std::function<SweepRun(const std::vector<double>& swept)>;
SweepTable RunSweepTable(const SweepRunner& run, const QStringList& names,
                         const SweepOptions& options,
                         const std::function<void(const QString& row)>& row,
                         const std::function<void(long done, long of)>& progress = {});

// The whole command: the table as CSV lines handed to `write` as they come
// (with the header only in the first shard), and, when asked for, the
// picture as PNG as the result. Progress goes to stderr when it is a terminal.
QByteArray RunSweep(const SimSetup& setup, const SweepOptions& options,
                    const std::function<void(QByteArrayView line)>& write);
QByteArray RunSweep(const SweepRunner& run, const QStringList& names, const SweepOptions& options,
                    const std::function<void(QByteArrayView line)>& write);

}  // namespace vantelo
