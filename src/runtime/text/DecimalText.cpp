/*
 * Splits the magnitude by a power of ten in integer arithmetic and puts sign, whole part and
 * fraction back together as text.
 */
#include "runtime/text/DecimalText.h"

#include <stdexcept>

namespace sys {

std::string DecimalText(int64_t units, int32_t decimals) {
  if (decimals < 0 || decimals > 18) throw std::invalid_argument("DecimalText: decimals must be 0..18");
  const bool negative = units < 0;
  // The magnitude as unsigned, so the lowest int64 has one too.
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
  uint64_t scale = 1;
  for (int32_t i = 0; i < decimals; ++i) scale *= 10;
  const uint64_t whole = magnitude / scale;
  uint64_t fraction = magnitude % scale;
  std::string text = (negative ? "-" : "") + std::to_string(whole);
  if (fraction == 0) return text;
  std::string digits = std::to_string(fraction);
  // Restores the leading zeros that to_string loses: 5 units at 2 decimals give "5", then "05", so
  // the result is 0.05.
  digits.insert(0, static_cast<size_t>(decimals) - digits.size(), '0');
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return text + "." + digits;
}

}  // namespace sys
