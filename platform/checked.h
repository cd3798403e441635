#pragma once

// Checked floating-point arithmetic. Every operation on a Real tests its result:
// a NaN is an invalid operation, an infinity an overflow, and a division by zero
// is caught before it happens. The fault is raised as an exception, so the
// statement that caused it stores nothing and the routine is abandoned there.
// Underflow and inexact results are not faults. The checks look at values, not
// at the FPU status flags, so they hold whatever order the compiler picks.

#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>

#include "platform/errors.h"

namespace vantelo {

[[noreturn]] void RaiseFloatFault(FloatFaultKind kind);

inline double CheckFinite(double value) {
  if (std::isfinite(value)) [[likely]] {
    return value;
  }
  RaiseFloatFault(std::isnan(value) ? FloatFaultKind::InvalidOperation : FloatFaultKind::Overflow);
}

class Real {
 public:
  constexpr Real() = default;
  constexpr Real(double value) : v_(value) {}  // NOLINT: plain numbers mix freely with Reals

  constexpr double value() const { return v_; }

  friend Real operator+(Real a, Real b) { return Real(CheckFinite(a.v_ + b.v_)); }
  friend Real operator-(Real a, Real b) { return Real(CheckFinite(a.v_ - b.v_)); }
  friend Real operator*(Real a, Real b) { return Real(CheckFinite(a.v_ * b.v_)); }
  friend Real operator/(Real a, Real b) {
    if (b.v_ == 0.0) [[unlikely]] {
      RaiseFloatFault(a.v_ == 0.0 ? FloatFaultKind::InvalidOperation
                                  : FloatFaultKind::DivisionByZero);
    }
    return Real(CheckFinite(a.v_ / b.v_));
  }
  friend constexpr Real operator-(Real a) { return Real(-a.v_); }

  Real& operator+=(Real b) { return *this = *this + b; }
  Real& operator-=(Real b) { return *this = *this - b; }
  Real& operator*=(Real b) { return *this = *this * b; }
  Real& operator/=(Real b) { return *this = *this / b; }

  friend constexpr bool operator==(Real a, Real b) { return a.v_ == b.v_; }
  friend constexpr std::partial_ordering operator<=>(Real a, Real b) { return a.v_ <=> b.v_; }

 private:
  double v_ = 0.0;
};

inline Real Sin(Real x) {
  return CheckFinite(std::sin(x.value()));
}
inline Real Cos(Real x) {
  return CheckFinite(std::cos(x.value()));
}
inline Real Atn(Real x) {
  return CheckFinite(std::atan(x.value()));
}
inline Real Abs(Real x) {
  return std::fabs(x.value());
}
// The square root of a negative number is an invalid operation.
inline Real Sqr(Real x) {
  return CheckFinite(std::sqrt(x.value()));
}
// -1, 0 or +1.
inline Real Sgn(Real x) {
  return x > 0.0 ? 1.0 : (x < 0.0 ? -1.0 : 0.0);
}
inline Real Pow(Real base, Real exponent) {
  return CheckFinite(std::pow(base.value(), exponent.value()));
}
// Truncation toward zero.
inline Real Fix(Real x) {
  return std::trunc(x.value());
}

// What a statement that stores `value` keeps: the value, checked.
inline Real Stored(Real, double value) {
  return CheckFinite(value);
}

// The same arithmetic as Real without any check: the same operations on the
// same doubles, so the same bits, as long as nothing faults. It exists to
// measure what the checks cost: a benchmark runs an example's own step on it
// beside the checked tick. Its functions are found only for Unchecked
// arguments, so a plain number never picks them.
class Unchecked {
 public:
  constexpr Unchecked() = default;
  constexpr Unchecked(double value) : v_(value) {}  // NOLINT: as Real

  constexpr double value() const { return v_; }

  friend Unchecked operator+(Unchecked a, Unchecked b) { return a.v_ + b.v_; }
  friend Unchecked operator-(Unchecked a, Unchecked b) { return a.v_ - b.v_; }
  friend Unchecked operator*(Unchecked a, Unchecked b) { return a.v_ * b.v_; }
  friend Unchecked operator/(Unchecked a, Unchecked b) { return a.v_ / b.v_; }
  friend constexpr Unchecked operator-(Unchecked a) { return -a.v_; }

  friend constexpr bool operator==(Unchecked a, Unchecked b) { return a.v_ == b.v_; }
  friend constexpr std::partial_ordering operator<=>(Unchecked a, Unchecked b) {
    return a.v_ <=> b.v_;
  }

  friend Unchecked Sin(Unchecked x) { return std::sin(x.v_); }
  friend Unchecked Cos(Unchecked x) { return std::cos(x.v_); }
  friend Unchecked Atn(Unchecked x) { return std::atan(x.v_); }
  friend Unchecked Abs(Unchecked x) { return std::fabs(x.v_); }
  friend Unchecked Sqr(Unchecked x) { return std::sqrt(x.v_); }
  friend Unchecked Sgn(Unchecked x) { return x.v_ > 0.0 ? 1.0 : (x.v_ < 0.0 ? -1.0 : 0.0); }
  friend Unchecked Stored(Unchecked, double value) { return value; }

 private:
  double v_ = 0.0;
};

// Rounds to the nearest whole number, halves to the even neighbour, and
// refuses values outside the 32-bit range.
std::int32_t CLng(Real x);

// The 16-bit integers of the model: assignments and increments are checked.
std::int16_t CInt16(long value);
inline void Increment(std::int16_t& counter) {
  // Inline: the loops of every step count with it.
  if (counter == std::numeric_limits<std::int16_t>::max()) [[unlikely]] {
    throw IntegerOverflow();
  }
  ++counter;
}

// Drawing coordinates are single precision; a value beyond its range overflows.
inline float ToSingle(Real x) {
  const double v = x.value();
  if (std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max())) [[unlikely]] {
    RaiseFloatFault(FloatFaultKind::Overflow);
  }
  return static_cast<float>(v);
}

}  // namespace vantelo
