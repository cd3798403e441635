// The price of running an example headless: one timer tick of vantelo-sim
// (the window's logic on surfaces that keep no pixels, checked arithmetic,
// drawing coordinates, readouts) beside one step of the same model written
// plainly here: the same statements on plain doubles, without checks and
// without drawing. The ratio of the two is what the headless runner costs
// on top of the physics; report it as TickHeadless / PlainStep.
//
// Each plain model starts from the state the real start routine set, and
// the benchmark checks that both reach the same numbers, bit for bit, after
// the same steps: the plain copy is the same model, not a faster one.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>

#include "bench/headless_rig.h"

namespace vantelo {
namespace {

constexpr int kExamples[] = {0, 1, 2, 3, 4, 7, 8};
constexpr int kStepsPerRun = 2000;
constexpr double kGravity = 9.8;

double Sign(double x) {
  return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}

// The model record's members that the force models and the steps use.
struct Plain {
  int example = 0;
  double y[21] = {}, dy[21] = {}, y0[21] = {}, k1[21] = {}, k2[21] = {}, k3[21] = {}, k4[21] = {};
  double angk[66] = {}, xk[66] = {};
  double h = 0, t = 0, tt = 0, tplot = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
  double vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0, vx3 = 0, vy3 = 0;
  double fi1 = 0, fi3 = 0, w1 = 0, w3 = 0;
  double m1 = 0, m2 = 0, m3 = 0, j[5] = {};
  double fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0, fx3 = 0, fy3 = 0, mom[5] = {};
  double f = 0, fp = 0, rx = 0, ry = 0, r12 = 0, alf = 0, rb = 0, rk = 0, lh = 0;
  double c = 0, kd = 0, kf = 0, f0 = 0, momc = 0, v0 = 0, speed = 0, gam = 0, pi = 0;
  double v1 = 0, v2 = 0, v3 = 0;
  int k = 0, kOld = 0;

  explicit Plain(const Dadeza& m) : example(m.ExampleNo) {
    for (int i = 0; i <= 20; ++i) {
      y[i] = m.Y(i).value();
    }
    for (int i = 0; i < 66; ++i) {
      angk[i] = m.ANGK(i).value();
      xk[i] = m.XK(i).value();
    }
    h = m.H.value();
    t = m.T.value();
    tplot = m.TPlot.value();
    x3 = m.X3.value();
    y3 = m.Y3.value();
    fi3 = m.Fi3.value();
    m1 = m.M1.value();
    m2 = m.M2.value();
    m3 = m.M3.value();
    j[1] = m.J1.value();
    j[2] = m.J2.value();
    j[3] = m.J3.value();
    j[4] = m.J4.value();
    alf = m.ALF.value();
    rb = m.RB.value();
    rk = m.RK.value();
    lh = m.LH.value();
    c = m.C.value();
    kd = m.KD.value();
    kf = m.KF.value();
    f0 = m.F0.value();
    momc = m.MOMC.value();
    v0 = m.V0.value();
    speed = m.SpeedFactor.value();
    gam = m.GAM.value();
    pi = m.PI.value();
    k = m.K;
    kOld = m.KOld;
  }

  void CopyState() {
    x1 = y[1];
    y1 = y[2];
    x2 = y[3];
    y2 = y[4];
    x3 = y[5];
    y3 = y[6];
    fi1 = y[7];
    fi3 = y[9];
    vx1 = y[11];
    vy1 = y[12];
    vx2 = y[13];
    vy2 = y[14];
    vx3 = y[15];
    vy3 = y[16];
    w1 = y[17];
    w3 = y[19];
  }

  void Forces() {
    CopyState();
    for (int i = 1; i <= 10; ++i) {
      dy[i] = y[i + 10];
    }
    fx1 = fy1 = fx2 = fy2 = fx3 = fy3 = 0;
    mom[1] = mom[2] = mom[3] = mom[4] = 0;
    switch (example) {
      case 1: {
        const double phase = speed * v0 * tt;
        fy2 = -kGravity * m2 + f0 * std::sin(phase);
        fp = fy2;
        fx2 = -c * x2 + f0 * std::cos(phase);
        if (fy2 <= 0) {
          fx2 = fx2 - (-fy2 * kf) * Sign(vx2);
        }
        fy2 = 0;
        break;
      }
      case 2: {
        v2 = std::sqrt(vx2 * vx2 + vy2 * vy2);
        rx = x2 - x1;
        ry = y2 - y1;
        r12 = std::sqrt(rx * rx + ry * ry);
        if (rx != 0) {
          const double a = std::fabs(std::atan(ry / rx));
          if (ry >= 0) {
            alf = rx >= 0 ? a : pi - a;
          } else {
            alf = rx >= 0 ? 2 * pi - a : pi + a;
          }
        }
        f = gam * m1 * m2 / r12 / r12;
        fx2 = -f * std::cos(alf);
        fy2 = -f * std::sin(alf);
        break;
      }
      case 3:
        fy2 = -m2 * kGravity;
        fx2 = 0;
        break;
      case 4: {
        fx2 = m2 * kGravity * std::sin(alf) * std::cos(alf);
        fy2 = -m2 * kGravity * std::sin(alf) * std::sin(alf);
        const double theta = angk[k];
        fx3 = m3 * kGravity * std::sin(theta) * std::cos(theta);
        fy3 = -m3 * kGravity * std::sin(theta) * std::sin(theta);
        break;
      }
      case 7:
        rx = x2 - x1;
        ry = y2 - y1;
        r12 = std::sqrt(rx * rx + ry * ry);
        f = 0;
        if (2 * rb >= r12) {
          if (rx != 0) {
            if (0.0001 * rb > std::fabs(rx)) {
              rx = Sign(rx) * 0.0001;
            }
            alf = std::atan(std::fabs(ry / rx));
          }
          f = (2 * rb - r12) * c;
          fx1 = -f * std::cos(alf);
          if (rx < 0) {
            fx1 = -fx1;
          }
          fy1 = -f * std::sin(alf);
          if (ry < 0) {
            fy1 = -fy1;
          }
          fx2 = f * std::cos(alf);
          if (rx < 0) {
            fx2 = -fx2;
          }
          fy2 = f * std::sin(alf);
          if (ry < 0) {
            fy2 = -fy2;
          }
        }
        break;
      case 8: {
        x3 = (std::cos(fi3) - 1) * rk;
        y3 = rk * std::sin(fi3);
        const double xa = lh * std::cos(fi1) + x1;
        const double ya = lh * std::sin(fi1) + y1;
        const double xb = x1 - lh * std::cos(fi1);
        const double yb = y1 - lh * std::sin(fi1);
        vx3 = -rk * w3 * std::sin(fi3);
        vy3 = rk * w3 * std::cos(fi3);
        const double vxa = vx1 - lh * w1 * std::sin(fi1);
        const double vya = lh * w1 * std::cos(fi1) + vy1;
        const double vxb = lh * w1 * std::sin(fi1) + vx1;
        const double vyb = vy1 - lh * w1 * std::cos(fi1);
        const double fdxa = (vxa - vx2) * kd;
        const double fdya = (vya - vy2) * kd;
        const double fdxb = (vxb - vx3) * kd;
        const double fdyb = (vyb - vy3) * kd;
        const double fxa = (xa - x2) * c + fdxa;
        const double fya = (ya - y2) * c + fdya;
        const double fxb = (xb - x3) * c + fdxb;
        const double fyb = (yb - y3) * c + fdyb;
        fp = 0;
        const bool pastLeft = x3 > -1;
        if (pastLeft && y3 > 0) {
          fp = w3 >= 0 ? f0 : 0.2 * f0;
        } else if (pastLeft && y3 < 0) {
          fp = 0.2 * f0;
        }
        fx1 = -fxb - fxa;
        fy1 = -fyb - fya - m1 * kGravity;
        fx2 = fxa - fp;
        fy2 = 0;
        mom[1] = (fxa - fxb) * lh * std::sin(fi1) - lh * (fya - fyb) * std::cos(fi1);
        mom[3] = -fxb * rk * std::sin(fi3) + rk * fyb * std::cos(fi3) -
                 rk * (m3 * kGravity) * std::cos(fi3) / 2 - momc;
        break;
      }
      default:
        break;
    }
    dy[11] = fx1 / m1;
    dy[12] = fy1 / m1;
    dy[13] = fx2 / m2;
    dy[14] = fy2 / m2;
    dy[15] = fx3 / m3;
    dy[16] = fy3 / m3;
    dy[17] = mom[1] / j[1];
    dy[18] = mom[2] / j[2];
    dy[19] = mom[3] / j[3];
    dy[20] = mom[4] / j[4];
  }

  void Step() {
    tt = t;
    for (int i = 1; i <= 20; ++i) {
      y0[i] = y[i];
    }
    Forces();
    for (int i = 1; i <= 20; ++i) {
      k1[i] = h * dy[i];
      y[i] = k1[i] / 2 + y0[i];
    }
    tt = h / 2 + t;
    Forces();
    for (int i = 1; i <= 20; ++i) {
      k2[i] = h * dy[i];
      y[i] = k2[i] / 2 + y0[i];
    }
    Forces();
    for (int i = 1; i <= 20; ++i) {
      k3[i] = h * dy[i];
      y[i] = y0[i] + k3[i];
    }
    tt = t + h;
    Forces();
    for (int i = 1; i <= 20; ++i) {
      k4[i] = h * dy[i];
    }
    for (int i = 1; i <= 20; ++i) {
      y[i] = (2 * k2[i] + k1[i] + 2 * k3[i] + k4[i]) / 6 + y0[i];
    }
    CopyState();
    tplot = tplot + h;
    v1 = std::sqrt(vx1 * vx1 + vy1 * vy1);
    v2 = std::sqrt(vx2 * vx2 + vy2 * vy2);
    if (example == 4) {
      TurnOntoChord();
    }
    t = t + h;
  }

  // The model part of the chute ball's block: the chord under the ball and
  // the velocity turned along a newly entered one.
  void TurnOntoChord() {
    for (int i = 1; i <= 41; ++i) {
      if (xk[i - 1] < x3 && x3 < xk[i]) {
        k = i;
      }
    }
    if (k == kOld + 1) {
      v3 = std::sqrt(vx3 * vx3 + vy3 * vy3);
      vx3 = v3 * std::cos(angk[k]);
      vy3 = -v3 * std::sin(angk[k]);
      y[15] = vx3;
      y[16] = vy3;
      kOld = k;
    }
  }
};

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
  const Plain start(rig.Form().Model());
  for (int i = 0; i < kStepsPerRun; ++i) {
    rig.Form().Command7_Click();
  }
  Plain check = start;
  for (int i = 0; i < kStepsPerRun; ++i) {
    check.Step();
  }
  for (int i = 1; i <= 20; ++i) {
    if (std::memcmp(&check.y[i], &rig.Form().Model().Y(i), sizeof(double)) != 0) {
      state.SkipWithError("the plain model does not follow the example");
      return;
    }
  }

  Plain plain = start;
  int steps = 0;
  for (auto _ : state) {
    plain.Step();
    benchmark::DoNotOptimize(plain.y);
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
