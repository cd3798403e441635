/*
 * Maps example numbers to the entries each example's file returns, in a function-local table built
 * on the first call. Lookups outside the table fall back to an empty entry made for that number.
 * The highest linked number comes from a scan of the same table.
 */
#include <array>

#include "simulations/example.h"

namespace vantelo {

// Each example's own file gives its entry.
const Example& ZenoExample();
const Example& MotorExample();
const Example& MarsExample();
const Example& ProjectileExample();
const Example& BrachistochroneExample();
const Example& AnalogExample();
const Example& TruckExample();
const Example& ImpactExample();
const Example& CrankExample();
const Example& ElectronEntry();
const Example& EmptyEntry(int number);

std::span<const Example* const> Examples() {
  // The list, in order: an entry's index is its example number.
  static const std::array<const Example*, 12> table = {
      &ZenoExample(),       &MotorExample(),           &MarsExample(),
      &ProjectileExample(), &BrachistochroneExample(), &AnalogExample(),
      &TruckExample(),      &ImpactExample(),          &CrankExample(),
      &ElectronEntry(),     &EmptyEntry(10),           &EmptyEntry(11),
  };
  return table;
}

const Example& FindExample(int number) {
  const std::span<const Example* const> table = Examples();
  // A negative number, or one of 12 or more, gets EmptyEntry(number) instead.
  if (number >= 0 && static_cast<std::size_t>(number) < table.size()) {
    return *table[static_cast<std::size_t>(number)];
  }
  return EmptyEntry(number);
}

int LastLinkedExample() {
  // Stays -1 if no entry is linked; otherwise the scan keeps the last linked index, so an unlinked
  // entry below it does not lower the result.
  int last = -1;
  const std::span<const Example* const> table = Examples();
  for (std::size_t n = 0; n < table.size(); ++n) {
    if (table[n]->linked) {
      last = static_cast<int>(n);
    }
  }
  return last;
}

}  // namespace vantelo
