// A model file's step against the built-in example it resembles, and the
// expression library the models use against another one from Debian.
//
// DragProjectileModelStep: one step of data/models/drag_projectile.toml
// (a let and four derivatives, four evaluations a step). BuiltInProjectile-
// Tick: one headless tick of example 3 (its forces, the step and the
// drawing on a surface without pixels), as vantelo-sim runs it. The drag
// model should stay within three times the built-in tick.
//
// Evaluate*: the drag model's right-hand side, compiled once and evaluated
// with new values each time, in muParser (what the models use) and in
// muparserx.

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <memory>

#include "bench/headless_rig.h"
#include "models/model.h"

#ifdef VANTELO_HAVE_MUPARSERX
#include <mpParser.h>
#endif

namespace vantelo {
namespace {

void DragProjectileModelStep(benchmark::State& state) {
  auto model = Model::FromFile(QStringLiteral(VANTELO_MODELS_DIR "/drag_projectile.toml"));
  model->Start();
  for (auto _ : state) {
    model->Step();
    if (model->Finished()) {
      state.PauseTiming();
      model->Start();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(DragProjectileModelStep);

void BuiltInProjectileTick(benchmark::State& state) {
  auto rig = std::make_unique<Rig<NullSurface>>(3);
  for (auto _ : state) {
    rig->Form().Timer2_Timer();
    if (!rig->Form().Ui().Timer2.Enabled()) {
      state.PauseTiming();
      rig->Restart();
      state.ResumeTiming();
    }
  }
  if (rig->Failed()) {
    state.SkipWithError("the example failed");
  }
}
BENCHMARK(BuiltInProjectileTick);

constexpr const char* kLet = "sqrt(vx^2 + vy^2)";
constexpr const char* kDerivatives[] = {"vx", "vy", "-k * v * vx", "-g - k * v * vy"};

void EvaluateMuParser(benchmark::State& state) {
  double vx = 141, vy = 141, v = 0, k = 0.0005, g = 9.81, sum = 0;
  mu::Parser let;
  std::array<mu::Parser, 4> d;
  auto define = [&](mu::Parser& p, const char* text) {
    p.DefineVar("vx", &vx);
    p.DefineVar("vy", &vy);
    p.DefineVar("v", &v);
    p.DefineVar("k", &k);
    p.DefineVar("g", &g);
    p.SetExpr(text);
  };
  define(let, kLet);
  for (std::size_t i = 0; i < 4; ++i) {
    define(d[i], kDerivatives[i]);
  }
  for (auto _ : state) {
    vx += 1e-9;
    v = let.Eval();
    for (mu::Parser& p : d) {
      sum += p.Eval();
    }
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(EvaluateMuParser);

#ifdef VANTELO_HAVE_MUPARSERX
void EvaluateMuParserX(benchmark::State& state) {
  mup::Value vx(141.0), vy(141.0), v(0.0), k(0.0005), g(9.81);
  double sum = 0;
  auto define = [&](mup::ParserX& p, const char* text) {
    p.DefineVar("vx", mup::Variable(&vx));
    p.DefineVar("vy", mup::Variable(&vy));
    p.DefineVar("v", mup::Variable(&v));
    p.DefineVar("k", mup::Variable(&k));
    p.DefineVar("g", mup::Variable(&g));
    p.SetExpr(text);
  };
  // Real numbers only, without the units package (whose "k" is kilo).
  constexpr unsigned kPackages = mup::pckCOMMON | mup::pckNON_COMPLEX;
  mup::ParserX let(kPackages);
  std::array<mup::ParserX, 4> d{mup::ParserX(kPackages), mup::ParserX(kPackages),
                                mup::ParserX(kPackages), mup::ParserX(kPackages)};
  define(let, kLet);
  for (std::size_t i = 0; i < 4; ++i) {
    define(d[i], kDerivatives[i]);
  }
  double x = 141;
  for (auto _ : state) {
    x += 1e-9;
    vx = x;
    v = let.Eval().GetFloat();
    for (mup::ParserX& p : d) {
      sum += p.Eval().GetFloat();
    }
  }
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(EvaluateMuParserX);
#endif

}  // namespace
}  // namespace vantelo
