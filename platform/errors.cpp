/*
 * Builds the messages of the model's runtime errors: each constructor composes its text and passes
 * it to RuntimeError, so what() reads as that text.
 */
#include "platform/errors.h"

namespace vantelo {
namespace {

const char* FaultName(FloatFaultKind kind) {
  switch (kind) {
    case FloatFaultKind::InvalidOperation:
      return "invalid floating-point operation";
    case FloatFaultKind::DivisionByZero:
      return "division by zero";
    case FloatFaultKind::Overflow:
      return "floating-point overflow";
  }
  // Reached only for a kind value outside the three named ones.
  return "floating-point fault";
}

}  // namespace

FloatFault::FloatFault(FloatFaultKind kind) : RuntimeError(FaultName(kind)), kind_(kind) {}

// Example: index 11 with bounds 1 and 10 reads "subscript 11 out of range 1..10".
SubscriptOutOfRange::SubscriptOutOfRange(long index, long lower, long upper)
    : RuntimeError("subscript " + std::to_string(index) + " out of range " + std::to_string(lower) +
                   ".." + std::to_string(upper)) {}

IntegerOverflow::IntegerOverflow() : RuntimeError("integer overflow") {}

TypeMismatch::TypeMismatch(const std::string& text)
    : RuntimeError("not a number: \"" + text + "\"") {}

}  // namespace vantelo
