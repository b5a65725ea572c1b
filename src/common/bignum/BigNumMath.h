#pragma once
// Number helpers of BigNum: rounding with ties to even, the invariant number reader and the
// general numeric text of a double.
#include <string>
#include <string_view>

namespace Marovia::bignum_detail {

// Rounds to `digits` decimals, halves to even.
double RoundDigits(double value, int digits);
// Reads a number as the invariant culture does (white space, sign, decimals, exponent);
// throws std::invalid_argument on anything else.
double ParseNumber(std::string_view text);
// Shortest text that reads back as the same double ("12.3", "1000", "0.5").
std::string GeneralText(double value);

}  // namespace Marovia::bignum_detail
