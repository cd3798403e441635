// One tick of each integrated example: the step alone on a surface that
// draws nothing, the step drawing into the real backing image, and the
// timer's tick on that image (with the grid redrawn every tenth tick). The
// 1 ms timer keeps up while a tick stays well under a millisecond.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "bench/headless_rig.h"
#include "surface/image_surface.h"

namespace vantelo {
namespace {

constexpr int kExamples[] = {0, 1, 2, 3, 4, 7, 8};
// Runs are restarted now and then so that every timed step is one of a
// normal run, not of a shell far below the ground.
constexpr int kStepsPerRun = 2000;

template <typename Picture, bool tick>
void Run(benchmark::State& state) {
  auto rig = std::make_unique<Rig<Picture>>(static_cast<int>(state.range(0)));
  int steps = 0;
  for (auto _ : state) {
    if constexpr (tick) {
      rig->Form().Timer2_Timer();
    } else {
      rig->Form().Command7_Click();
    }
    if (++steps == kStepsPerRun) {
      state.PauseTiming();
      rig->Restart();
      steps = 0;
      state.ResumeTiming();
    }
  }
  if (rig->Failed()) {
    state.SkipWithError("the example failed");
  }
}

void StepHeadless(benchmark::State& state) {
  Run<NullSurface, false>(state);
}
void StepOnImage(benchmark::State& state) {
  Run<ImageSurface, false>(state);
}
void TickOnImage(benchmark::State& state) {
  Run<ImageSurface, true>(state);
}

void Examples(benchmark::internal::Benchmark* b) {
  b->ArgName("example");
  for (int example : kExamples) {
    b->Arg(example);
  }
}

BENCHMARK(StepHeadless)->Apply(Examples);
BENCHMARK(StepOnImage)->Apply(Examples);
BENCHMARK(TickOnImage)->Apply(Examples);

}  // namespace
}  // namespace vantelo
