/*
 * Throws the float faults of the checked arithmetic and converts values to 32- and 16-bit
 * integers.
 */
#include "platform/checked.h"

namespace vantelo {

void RaiseFloatFault(FloatFaultKind kind) {
  throw FloatFault(kind);
}

std::int32_t CLng(Real x) {
  const double rounded = std::nearbyint(x.value());  // the default mode rounds halves to even
  // The test is written negated so that a NaN, which fails every comparison, also throws
  // IntegerOverflow.
  if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) {
    throw IntegerOverflow();
  }
  return static_cast<std::int32_t>(rounded);
}

std::int16_t CInt16(long value) {
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max()) {
    throw IntegerOverflow();
  }
  return static_cast<std::int16_t>(value);
}

}  // namespace vantelo
