/*
 * Checks the checked-arithmetic layer. Real operations throw FloatFault carrying a FloatFaultKind
 * for division by zero, invalid operations and overflow, while underflow and inexact results go
 * through quietly. A failed operation leaves its target unchanged. CLng rounds half to even and
 * throws IntegerOverflow outside the int32 range, Increment stops at the int16 maximum, and
 * ToSingle rejects values beyond float range.
 */
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantelo {
namespace {

// Returns the kind of the FloatFault the operation throws; if nothing is thrown it records a
// failure and returns an arbitrary kind so the function still has a value.
FloatFaultKind FaultOf(Real (*op)()) {
  try {
    op();
  } catch (const FloatFault& fault) {
    return fault.kind();
  }
  ADD_FAILURE() << "no fault raised";
  return FloatFaultKind::InvalidOperation;
}

TEST(Checked, FaultsCarryTheirKind) {
  // A finite value over zero counts as division by zero, while 0/0 is an invalid operation.
  EXPECT_EQ(FaultOf([] { return Real(1) / 0; }), FloatFaultKind::DivisionByZero);
  EXPECT_EQ(FaultOf([] { return Real(0) / 0; }), FloatFaultKind::InvalidOperation);
  EXPECT_EQ(FaultOf([] { return Real(1e300) * 1e300; }), FloatFaultKind::Overflow);
  // Overflow toward minus infinity is reported the same way as toward plus infinity.
  EXPECT_EQ(FaultOf([] { return Real(-1.7e308) - 1e308; }), FloatFaultKind::Overflow);
  EXPECT_EQ(FaultOf([] { return Sqr(-1); }), FloatFaultKind::InvalidOperation);
  EXPECT_EQ(FaultOf([] { return Pow(10, 400); }), FloatFaultKind::Overflow);
}

TEST(Checked, UnderflowAndInexactAreNotFaults) {
  // The exact product 1e-600 lies below every subnormal, so the result is zero and no fault is
  // raised.
  EXPECT_EQ((Real(1e-300) * 1e-300).value(), 0.0);
  EXPECT_DOUBLE_EQ((Real(1) / 3).value(), 1.0 / 3.0);
  // Half the smallest subnormal rounds to zero: gradual underflow's end.
  EXPECT_EQ((Real(std::numeric_limits<double>::denorm_min()) / 2).value(), 0.0);
}

TEST(Checked, FaultLeavesTheTargetUnchanged) {
  Real target = 5;
  // The product throws before the assignment happens, and the compound /= likewise leaves target
  // unchanged.
  EXPECT_THROW(target = Real(1e200) * 1e200, FloatFault);
  EXPECT_EQ(target.value(), 5.0);
  EXPECT_THROW(target /= 0, FloatFault);
  EXPECT_EQ(target.value(), 5.0);
}

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2 and -0.5 gives 0; the
// int32 minimum is written as -2147483647 - 1 because 2147483648 does not fit in an int.
TEST(Checked, IntegerConversionsRoundHalfToEvenAndRejectOverflow) {
  struct Case {
    double in;
    std::int32_t out;
  } cases[] = {{2.5, 2},
               {3.5, 4},
               {-2.5, -2},
               {0.4999, 0},
               {-0.5, 0},
               {2147483647.4, 2147483647},
               {-2147483648.0, -2147483647 - 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(CLng(c.in), c.out) << c.in;
  }
  // 2147483647.5 rounds to the even 2147483648, one past the int32 maximum.
  EXPECT_THROW(CLng(2147483647.5), IntegerOverflow);
  EXPECT_THROW(CLng(-2147483649.0), IntegerOverflow);

  std::int16_t counter = 32766;
  Increment(counter);
  EXPECT_EQ(counter, 32767);
  // 32767 is the int16 maximum, and the failing Increment leaves counter unchanged.
  EXPECT_THROW(Increment(counter), IntegerOverflow);
  EXPECT_EQ(counter, 32767);
}

TEST(Checked, SinglePrecisionCoordinates) {
  EXPECT_EQ(ToSingle(0.1), 0.1f);
  // 1e39 exceeds the largest float, about 3.4e38, in either sign.
  EXPECT_THROW(ToSingle(1e39), FloatFault);
  EXPECT_THROW(ToSingle(-1e39), FloatFault);
}

}  // namespace
}  // namespace vantelo
