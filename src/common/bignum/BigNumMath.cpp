/*
 * Rounds doubles and converts them to and from text with from_chars and to_chars, which ignore the
 * locale.
 */
#include "common/bignum/BigNumMath.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "runtime/math/Math.h"

namespace Marovia::bignum_detail {

double RoundDigits(double value, int digits) { return sys::Math::Round(value, static_cast<int32_t>(digits)); }

double ParseNumber(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  bool negative = false;
  // The sign is taken off by hand because from_chars accepts no leading plus; "-2.5" is read as
  // 2.5 and negated at the end.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  double value = 0.0;
  // This turns away a second sign, as in "+-5", and the words inf and nan, which from_chars would
  // accept.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
    throw std::invalid_argument("Input string was not in a correct format.");
  }
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // Unread trailing text, such as the x in "12x", counts as a failure, and so does a value out of
  // range.
  if (ec != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("Input string was not in a correct format.");
  }
  return negative ? -value : value;
}

std::string GeneralText(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

}  // namespace Marovia::bignum_detail
