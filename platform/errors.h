#pragma once

#include <stdexcept>
#include <string>

namespace vantelo {

// Every error that a routine of the model can raise to its caller. The start
// routines trap all of them; the step routines leave them to the window.
class RuntimeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FloatFaultKind { InvalidOperation, DivisionByZero, Overflow };

// A floating-point result that is not a finite number: the statement that
// produced it is abandoned and nothing is stored.
class FloatFault : public RuntimeError {
 public:
  explicit FloatFault(FloatFaultKind kind);
  FloatFaultKind kind() const { return kind_; }

 private:
  FloatFaultKind kind_;
};

// An array index outside the bounds the array was declared with.
class SubscriptOutOfRange : public RuntimeError {
 public:
  SubscriptOutOfRange(long index, long lower, long upper);
};

// An integer that does not fit the type it is stored in.
class IntegerOverflow : public RuntimeError {
 public:
  IntegerOverflow();
};

// Text that should have held a number but does not.
class TypeMismatch : public RuntimeError {
 public:
  explicit TypeMismatch(const std::string& text);
};

}  // namespace vantelo
