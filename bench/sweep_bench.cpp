// A sweep of 1000 projectile runs (the launch angle from 5 to about 85
// degrees), as `vantelo-sim 3 --sweep Text4=... --print Text5,Text6` runs it,
// on one thread and on two: its wall time, and how well it spreads.

#include <benchmark/benchmark.h>

#include "tools/sweep.h"

namespace vantelo {
namespace {

void ProjectileSweep(benchmark::State& state) {
  SimSetup setup;
  setup.example = 3;
  for (const char* name : {"Text5", "Text6"}) {
    setup.names << QString::fromLatin1(name);
    setup.readers.push_back(*FindSimName(QString::fromLatin1(name)));
  }
  SweepOptions options;
  options.axes.push_back({QStringLiteral("Text4"), 5, 84.92, 0.08, 1000});
  options.jobs = static_cast<int>(state.range(0));
  for (auto _ : state) {
    long rows = 0;
    RunSweepTable(setup, options, [&rows](const QString&) { ++rows; });
    if (rows != 1000) {
      state.SkipWithError("not 1000 runs");
    }
  }
}

BENCHMARK(ProjectileSweep)
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(2)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace vantelo
