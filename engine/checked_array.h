#pragma once

#include <array>
#include <cstddef>

#include "platform/errors.h"

namespace vantelo {

// An array with lower bound 0 whose every access is range-checked: an index
// outside 0..Size-1 is a run-time error, never a stray read or write.
template <typename T, std::size_t Size>
class CheckedArray {
 public:
  T& operator()(long index) { return data_[Checked(index)]; }
  const T& operator()(long index) const { return data_[Checked(index)]; }
  static constexpr long size() { return static_cast<long>(Size); }

 private:
  static std::size_t Checked(long index) {
    if (index < 0 || index >= static_cast<long>(Size)) [[unlikely]] {
      throw SubscriptOutOfRange(index, 0, static_cast<long>(Size) - 1);
    }
    return static_cast<std::size_t>(index);
  }
  std::array<T, Size> data_{};
};

}  // namespace vantelo
