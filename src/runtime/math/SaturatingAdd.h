#pragma once
// A 32-bit sum that stops at the type's bounds instead of wrapping (counts and currencies).
#include <cstdint>
#include <limits>

namespace sys {

constexpr int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

}  // namespace sys
