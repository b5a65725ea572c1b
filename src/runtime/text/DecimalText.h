#pragma once
// Exact decimal text of a fixed-point amount: `units` counted in 10^-decimals, printed without
// trailing zeros (1497000000 at 8 decimals gives "14.97", 500 at 2 gives "5"). No floating point
// is involved, so prices read as the store counts them.
#include <cstdint>
#include <string>

namespace sys {

// decimals outside 0..18 throws std::invalid_argument.
std::string DecimalText(int64_t units, int32_t decimals);

}  // namespace sys
