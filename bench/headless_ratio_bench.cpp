// The price of running an example headless: one timer tick of vantelo-sim
// (the window's logic on surfaces that keep no pixels, checked arithmetic,
// drawing coordinates, readouts) beside the example's own step in unchecked
// arithmetic without any drawing: the same forces and the same Runge-Kutta
// step from the example's file (`Example::uncheckedStep`), on a copy of the
// state its start routine set. The ratio of the two is what the headless
// runner costs on top of the physics; report it as TickHeadless / PlainStep.
//
// The benchmark checks that both reach the same numbers, bit for bit, after
// the same steps: the plain step is the same model, not a faster one.

#include <benchmark/benchmark.h>

#include <bit>
#include <cstring>
#include <memory>

#include "bench/headless_rig.h"
#include "simulations/example.h"

namespace vantelo {
namespace {

constexpr int kExamples[] = {0, 1, 2, 3, 4, 7, 8};
constexpr int kStepsPerRun = 2000;

// The tick that vantelo-sim runs, without its output.
void TickHeadless(benchmark::State& state) {
  auto rig = std::make_unique<Rig<NullSurface>>(static_cast<int>(state.range(0)));
  int steps = 0;
  for (auto _ : state) {
    rig->Form().Timer2_Timer();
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

void PlainStep(benchmark::State& state) {
  Rig<NullSurface> rig(static_cast<int>(state.range(0)));
  const Example& example = FindExample(static_cast<int>(state.range(0)));
  const UncheckedState start =
      std::bit_cast<UncheckedState>(static_cast<const ModelState<Real>&>(rig.Form().Model()));
  for (int i = 0; i < kStepsPerRun; ++i) {
    rig.Form().Command7_Click();
  }
  UncheckedState check = start;
  for (int i = 0; i < kStepsPerRun; ++i) {
    example.uncheckedStep(check);
  }
  for (int i = 1; i <= 20; ++i) {
    if (std::memcmp(&check.Y(i), &rig.Form().Model().Y(i), sizeof(double)) != 0) {
      state.SkipWithError("the plain step does not follow the example");
      return;
    }
  }

  UncheckedState plain = start;
  int steps = 0;
  for (auto _ : state) {
    example.uncheckedStep(plain);
    benchmark::DoNotOptimize(plain.Y);
    if (++steps == kStepsPerRun) {
      state.PauseTiming();
      plain = start;
      steps = 0;
      state.ResumeTiming();
    }
  }
}

void Examples(benchmark::internal::Benchmark* b) {
  b->ArgName("example");
  for (int example : kExamples) {
    b->Arg(example);
  }
}

BENCHMARK(TickHeadless)->Apply(Examples);
BENCHMARK(PlainStep)->Apply(Examples);

}  // namespace
}  // namespace vantelo
