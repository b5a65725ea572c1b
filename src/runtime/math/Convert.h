#pragma once
// Checked conversions of the language library: floating values round halves to even and a result
// outside the target range raises std::overflow_error; NaN too.
#include <cstdint>

namespace sys {

struct Convert {
  static int32_t ToInt32(double value);
  static int64_t ToInt64(double value);
  // Checked narrowing of a 64-bit integer.
  static int32_t ToInt32(int64_t value);
};

}  // namespace sys
