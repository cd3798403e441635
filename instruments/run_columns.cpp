#include "instruments/run_columns.h"

#include <cmath>

namespace vantelo {
namespace {

constexpr double kGravity = 9.8;  // as the force models have it

double Hypot(double x, double y) {
  return std::sqrt(x * x + y * y);
}

}  // namespace

enum class RunColumns::Derived {
  Speed1,
  Speed2,
  ZenoPositionError,
  ZenoMeetingError,
  MotorExact,
  MotorError,
  MarsEnergy,
  MarsMomentum,
  MarsEnergyDrift,
  MarsMomentumDrift,
  ProjectileError,
  RangeError,
  ImpactMomentum,
  ImpactEnergy,
  ImpactMomentumDrift,
  ImpactEnergyDrift,
};

double MarsEnergy(const Dadeza& m) {
  const double r = Hypot(m.X2.value() - m.X1.value(), m.Y2.value() - m.Y1.value());
  const double v2 = m.VX2.value() * m.VX2.value() + m.VY2.value() * m.VY2.value();
  return m.M2.value() * v2 / 2 - m.GAM.value() * m.M1.value() * m.M2.value() / r;
}

double MarsAngularMomentum(const Dadeza& m) {
  return m.M2.value() * ((m.X2.value() - m.X1.value()) * m.VY2.value() -
                         (m.Y2.value() - m.Y1.value()) * m.VX2.value());
}

double ImpactEnergy(const Dadeza& m) {
  const double r = Hypot(m.X2.value() - m.X1.value(), m.Y2.value() - m.Y1.value());
  const double overlap = std::max(0.0, 2 * m.RB.value() - r);
  const double v1 = m.VX1.value() * m.VX1.value() + m.VY1.value() * m.VY1.value();
  const double v2 = m.VX2.value() * m.VX2.value() + m.VY2.value() * m.VY2.value();
  return m.M1.value() * v1 / 2 + m.M2.value() * v2 / 2 + m.C.value() * overlap * overlap / 2;
}

RunColumns::RunColumns(std::vector<Column> columns, std::vector<int> accuracy, int saved)
    : example_(-1),
      saved_(saved),
      textColumns_(0),
      columns_(std::move(columns)),
      accuracy_(std::move(accuracy)) {}

RunColumns::RunColumns(const Dadeza& start) : example_(start.ExampleNo) {
  columns_ = {{QStringLiteral("T"), QStringLiteral("с")},
              {QStringLiteral("X1"), QStringLiteral("м")},
              {QStringLiteral("Y1"), QStringLiteral("м")},
              {QStringLiteral("X2"), QStringLiteral("м")},
              {QStringLiteral("Y2"), QStringLiteral("м")},
              {QStringLiteral("X3"), QStringLiteral("м")},
              {QStringLiteral("Y3"), QStringLiteral("м")},
              {QStringLiteral("Fi1"), QStringLiteral("рад")},
              {QStringLiteral("Fi2"), QStringLiteral("рад")},
              {QStringLiteral("Fi3"), QStringLiteral("рад")},
              {QStringLiteral("Fi4"), QStringLiteral("рад")},
              {QStringLiteral("VX1"), QStringLiteral("м/с")},
              {QStringLiteral("VY1"), QStringLiteral("м/с")},
              {QStringLiteral("VX2"), QStringLiteral("м/с")},
              {QStringLiteral("VY2"), QStringLiteral("м/с")},
              {QStringLiteral("VX3"), QStringLiteral("м/с")},
              {QStringLiteral("VY3"), QStringLiteral("м/с")},
              {QStringLiteral("W1"), QStringLiteral("рад/с")},
              {QStringLiteral("W2"), QStringLiteral("рад/с")},
              {QStringLiteral("W3"), QStringLiteral("рад/с")},
              {QStringLiteral("W4"), QStringLiteral("рад/с")},
              {QStringLiteral("Text5"), QString()},
              {QStringLiteral("Text6"), QString()}};
  Add(QStringLiteral("V1"), QStringLiteral("м/с"), Derived::Speed1);
  Add(QStringLiteral("V2"), QStringLiteral("м/с"), Derived::Speed2);

  const Dadeza& m = start;
  x0_ = m.Y(3).value();
  y0_ = m.Y(4).value();
  vx0_ = m.Y(13).value();
  vy0_ = m.Y(14).value();
  v1_ = m.Y(11).value();
  switch (example_) {
    case 0:
      // The tortoise at X1 with speed VX1, Achilles behind it, faster.
      meetingTime_ = (m.Y(1).value() - x0_) / (vx0_ - v1_);
      Add(QStringLiteral("ошибка X2"), QStringLiteral("м"), Derived::ZenoPositionError, true);
      Add(QStringLiteral("ошибка времени встречи"), QStringLiteral("с"), Derived::ZenoMeetingError,
          true);
      break;
    case 1:
      // Without friction, from rest at the centre: the driven oscillator
      // x'' = -(C/M2) x + (F0/M2) cos(w t) has an exact solution.
      omega_ = (m.SpeedFactor * m.V0).value();
      omega0_ = std::sqrt(m.C.value() / m.M2.value());
      f0PerMass_ = m.F0.value() / m.M2.value();
      exactMotor_ = m.KF.value() == 0 && x0_ == 0 && vx0_ == 0 && m.C.value() > 0;
      if (exactMotor_) {
        Add(QStringLiteral("X2 точное"), QStringLiteral("м"), Derived::MotorExact);
        Add(QStringLiteral("ошибка X2"), QStringLiteral("м"), Derived::MotorError, true);
      }
      break;
    case 2:
      Add(QStringLiteral("энергия"), QStringLiteral("Дж"), Derived::MarsEnergy);
      Add(QStringLiteral("момент импульса"), QStringLiteral("кг·м²/с"), Derived::MarsMomentum);
      Add(QStringLiteral("дрейф энергии"), QString(), Derived::MarsEnergyDrift, true);
      Add(QStringLiteral("дрейф момента импульса"), QString(), Derived::MarsMomentumDrift, true);
      TakeConservedAtStart(m);
      break;
    case 3:
      Add(QStringLiteral("ошибка положения"), QStringLiteral("м"), Derived::ProjectileError, true);
      Add(QStringLiteral("ошибка дальности"), QStringLiteral("м"), Derived::RangeError, true);
      break;
    case 7:
      Add(QStringLiteral("импульс"), QStringLiteral("кг·м/с"), Derived::ImpactMomentum);
      Add(QStringLiteral("энергия"), QStringLiteral("Дж"), Derived::ImpactEnergy);
      Add(QStringLiteral("дрейф импульса"), QString(), Derived::ImpactMomentumDrift, true);
      Add(QStringLiteral("дрейф энергии"), QString(), Derived::ImpactEnergyDrift, true);
      TakeConservedAtStart(m);
      break;
    default:
      break;
  }
}

void RunColumns::TakeConservedAtStart(const Dadeza& start) {
  // The start routines set the state vector; the named variables follow it
  // only after the first step, so the start's values are read from it.
  Dadeza m;
  m.Y = start.Y;
  m.M1 = start.M1;
  m.M2 = start.M2;
  m.GAM = start.GAM;
  m.RB = start.RB;
  m.C = start.C;
  CopyStateToNamed(m);
  if (example_ == 2) {
    energy0_ = MarsEnergy(m);
    momentum0_ = MarsAngularMomentum(m);
  } else {
    energy0_ = ImpactEnergy(m);
    px0_ = m.M1.value() * m.VX1.value() + m.M2.value() * m.VX2.value();
    py0_ = m.M1.value() * m.VY1.value() + m.M2.value() * m.VY2.value();
    momentum0_ = Hypot(px0_, py0_);
  }
}

void RunColumns::Add(const QString& name, const QString& unit, Derived what, bool accuracy) {
  if (accuracy) {
    accuracy_.push_back(Count());
  }
  columns_.push_back({name, unit});
  derived_.push_back(what);
}

void RunColumns::Read(const Dadeza& m, double text5, double text6, double* row) {
  const Real* named[] = {&m.X1,  &m.Y1,  &m.X2,  &m.Y2,  &m.X3,  &m.Y3,  &m.Fi1,
                         &m.Fi2, &m.Fi3, &m.Fi4, &m.VX1, &m.VY1, &m.VX2, &m.VY2,
                         &m.VX3, &m.VY3, &m.W1,  &m.W2,  &m.W3,  &m.W4};
  row[0] = m.T.value();
  for (int i = 0; i < 20; ++i) {
    row[1 + i] = named[i]->value();
  }
  row[21] = text5;
  row[22] = text6;
  // The examples' own answers, taken on the step that gives them.
  if (example_ == 0 && !metAt_ && m.X2 > m.X1) {
    metAt_ = m.T.value();
  }
  if (example_ == 3 && !landedAt_ && !(m.Y2 >= 0)) {
    landedAt_ = m.X2.value() - x0_;
  }
  for (std::size_t i = 0; i < derived_.size(); ++i) {
    row[kSaved + i] = Value(derived_[i], m);
  }
}

double RunColumns::Value(Derived what, const Dadeza& m) {
  const double t = m.T.value();
  switch (what) {
    case Derived::Speed1:
      return Hypot(m.VX1.value(), m.VY1.value());
    case Derived::Speed2:
      return Hypot(m.VX2.value(), m.VY2.value());
    case Derived::ZenoPositionError:
      return m.X2.value() - (x0_ + vx0_ * t);
    case Derived::ZenoMeetingError:
      return metAt_ ? *metAt_ - meetingTime_ : NAN;
    case Derived::MotorExact:
      if (std::fabs(omega_ - omega0_) <= 1e-12 * omega0_) {
        return f0PerMass_ / (2 * omega_) * t * std::sin(omega_ * t);
      }
      return f0PerMass_ / (omega0_ * omega0_ - omega_ * omega_) *
             (std::cos(omega_ * t) - std::cos(omega0_ * t));
    case Derived::MotorError:
      return m.X2.value() - Value(Derived::MotorExact, m);
    case Derived::MarsEnergy:
      return MarsEnergy(m);
    case Derived::MarsMomentum:
      return MarsAngularMomentum(m);
    case Derived::MarsEnergyDrift:
      return (MarsEnergy(m) - energy0_) / std::fabs(energy0_);
    case Derived::MarsMomentumDrift:
      return (MarsAngularMomentum(m) - momentum0_) / std::fabs(momentum0_);
    case Derived::ProjectileError: {
      const double x = x0_ + vx0_ * t;
      const double y = y0_ + vy0_ * t - kGravity * t * t / 2;
      return Hypot(m.X2.value() - x, m.Y2.value() - y);
    }
    case Derived::RangeError:
      return landedAt_ ? *landedAt_ - 2 * vx0_ * vy0_ / kGravity : NAN;
    case Derived::ImpactMomentum:
      return Hypot(m.M1.value() * m.VX1.value() + m.M2.value() * m.VX2.value(),
                   m.M1.value() * m.VY1.value() + m.M2.value() * m.VY2.value());
    case Derived::ImpactEnergy:
      return ImpactEnergy(m);
    case Derived::ImpactMomentumDrift:
      return Hypot(m.M1.value() * m.VX1.value() + m.M2.value() * m.VX2.value() - px0_,
                   m.M1.value() * m.VY1.value() + m.M2.value() * m.VY2.value() - py0_) /
             momentum0_;
    case Derived::ImpactEnergyDrift:
      return (ImpactEnergy(m) - energy0_) / std::fabs(energy0_);
  }
  return NAN;
}

}  // namespace vantelo
