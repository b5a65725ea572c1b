/*
 * Rounds first and checks the range afterwards: 2147483647.4 converts to 2147483647, while
 * 2147483647.5 rounds up to 2147483648 and throws.
 */
#include "runtime/math/Convert.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "runtime/math/Math.h"

namespace sys {

int32_t Convert::ToInt32(double value) {
  double r = Math::Round(value);
  // The negated test also catches NaN, which fails both comparisons.
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw std::overflow_error("Value was either too large or too small for an Int32.");
  return static_cast<int32_t>(r);
}

int64_t Convert::ToInt64(double value) {
  double r = Math::Round(value);
  // The upper bound is exclusive because 2^63 - 1 has no exact double.
  if (!(r >= -9223372036854775808.0 && r < 9223372036854775808.0)) throw std::overflow_error("Value was either too large or too small for an Int64.");
  return static_cast<int64_t>(r);
}

int32_t Convert::ToInt32(int64_t value) {
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
    throw std::overflow_error("Value was either too large or too small for an Int32.");
  }
  return static_cast<int32_t>(value);
}

}  // namespace sys
