#pragma once
// The analytics record's 32-bit sums and counters stop at the type's bounds instead of wrapping
// (an overflowing signed addition is undefined).
#include <cstdint>
#include <limits>

namespace Marovia::TrackNumbers {

constexpr int32_t Add(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

}  // namespace Marovia::TrackNumbers
