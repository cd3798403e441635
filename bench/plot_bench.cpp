// Drawing the plot window's curve of 10^5 points, as every frame of a live
// plot does: the Mars orbit (many laps over the same pixels) and the energy
// drift against time (a curve across the whole width), into an image the
// size of the plot window's view. One frame every 40 ms leaves the example
// its pace as long as a frame takes a few milliseconds.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "app/plot_window.h"
#include "headless/headless_run.h"

namespace vantelo {
namespace {

constexpr long kPoints = 100000;

// A Mars run of 10^5 steps, all of them kept.
const RunHistory& MarsRun() {
  static const std::unique_ptr<RunHistory> history = [] {
    auto h = std::make_unique<RunHistory>(kPoints);
    HeadlessControls c;
    HeadlessRun run(c);
    FormR& form = run.Form();
    run.Select(2);
    run.Start();
    h->Begin(form.Model());
    for (long i = 0; i < kPoints; ++i) {
      form.Timer2_Timer();
      h->Record(form.Model(), form.Fields());
    }
    return h;
  }();
  return *history;
}

void PlotFrame(benchmark::State& state, int x, int y) {
  const RunHistory& history = MarsRun();
  if (history.KeptRows() != kPoints) {
    state.SkipWithError("not every point kept");
    return;
  }
  PlotView view(history, nullptr);
  view.resize(620, 420);
  view.SetColumns(x, y);
  QImage image(view.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&image);
    view.Render(p, image.size());
  }
  state.counters["points"] = static_cast<double>(kPoints);
}

void Orbit(benchmark::State& state) {
  PlotFrame(state, 2, 3);  // y against x
}
void EnergyDrift(benchmark::State& state) {
  PlotFrame(state, 0, MarsRun().Columns().AccuracyColumns().front());
}

BENCHMARK(Orbit)->Unit(benchmark::kMillisecond);
BENCHMARK(EnergyDrift)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantelo
