/*
 * Reads numbers from text in two paths that share the trimming of white space. Integers go through
 * one reader that yields a sign and a 64-bit magnitude, and the range of the target type is tested
 * afterwards. Floating text is checked character by character, copied without sign and separators,
 * and converted by std::from_chars. The TryParse functions write the result only on success; the
 * Parse functions turn a failure into an exception.
 */
#include "runtime/text/NumberParse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "runtime/text/FormatError.h"

namespace sys {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Trailing NUL bytes are dropped along with white space, in any mix; a NUL in front of digits
// stays and makes the read fail.
std::string_view TrimWhite(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && IsWhite(s[a])) ++a;
  while (b > a && (IsWhite(s[b - 1]) || s[b - 1] == '\0')) --b;
  return s.substr(a, b - a);
}

// Overflow means well-formed digits out of range; ParseOrThrow needs it apart from Bad to choose
// the exception.
enum class IntResult { Ok, Bad, Overflow };

// Magnitude of [sign]digits with optional group separators.
IntResult ReadInteger(std::string_view text, bool allowThousands, bool& negative, uint64_t& magnitude) {
  std::string_view s = TrimWhite(text);
  negative = false;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i >= s.size() || s[i] < '0' || s[i] > '9') return IntResult::Bad;
  uint64_t value = 0;
  bool overflow = false;
  for (; i < s.size(); ++i) {
    char c = s[i];
    // The first character after the sign must be a digit; after that separators may stand
    // anywhere, so "1,,2," reads as 12.
    if (c == ',' && allowThousands) continue;
    if (c < '0' || c > '9') return IntResult::Bad;
    // Tests before multiplying, with room for any next digit. The flag is kept rather than
    // returned at once, so a bad character after too many digits still reports Bad. Values from
    // 18446744073709551610 up also count as overflow, which changes nothing for the callers, whose
    // limits are at most 2^63.
    if (value > (std::numeric_limits<uint64_t>::max() - 9) / 10) overflow = true;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  if (overflow) return IntResult::Overflow;
  magnitude = value;
  return IntResult::Ok;
}

template <class I>
IntResult ParseSigned(std::string_view text, bool allowThousands, I& result) {
  bool negative;
  uint64_t m = 0;
  IntResult r = ReadInteger(text, allowThousands, negative, m);
  if (r != IntResult::Ok) return r;
  using U = std::make_unsigned_t<I>;
  // There is one more negative value than positive: for int32_t the limit is 2147483648 with a
  // minus and 2147483647 without.
  uint64_t limit = negative ? static_cast<uint64_t>(static_cast<U>(std::numeric_limits<I>::max())) + 1
                            : static_cast<uint64_t>(std::numeric_limits<I>::max());
  if (m > limit) return IntResult::Overflow;
  // Negating in the unsigned type avoids signed overflow for the minimum: 0 - 2147483648 wraps to
  // 2147483648, which converts to -2147483648.
  result = negative ? static_cast<I>(0 - static_cast<U>(m)) : static_cast<I>(m);
  return IntResult::Ok;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

template <class F>
bool ParseFloating(std::string_view text, bool allowThousands, F& result) {
  std::string_view s = TrimWhite(text);
  bool negative = false;
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  std::string_view rest = s.substr(i);
  if (EqualsIgnoreCase(rest, "Infinity")) {
    result = negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
    return true;
  }
  // A sign before NaN is accepted and has no effect.
  if (EqualsIgnoreCase(rest, "NaN")) {
    result = std::numeric_limits<F>::quiet_NaN();
    return true;
  }
  // Check the shape ourselves (from_chars would take "inf", hex or a missing exponent digit) and
  // build a clean copy without group separators.
  std::string clean;
  clean.reserve(rest.size());
  size_t k = 0;
  int mantissaDigits = 0;
  int firstNonZero = -1;  // decimal exponent helper: position of the first significant digit
  int pointPos = -1;
  int digitIndex = 0;
  // A separator is taken only after a first digit, and the fraction loop takes none, so with
  // allowThousands ",5" fails while "1,5" reads as 15.
  while (k < rest.size() && ((rest[k] >= '0' && rest[k] <= '9') || (rest[k] == ',' && allowThousands && mantissaDigits > 0))) {
    if (rest[k] != ',') {
      if (rest[k] != '0' && firstNonZero < 0) firstNonZero = digitIndex;
      clean += rest[k];
      ++mantissaDigits;
      ++digitIndex;
    }
    ++k;
  }
  int integerDigits = digitIndex;
  if (k < rest.size() && rest[k] == '.') {
    pointPos = integerDigits;
    clean += '.';
    ++k;
    while (k < rest.size() && rest[k] >= '0' && rest[k] <= '9') {
      if (rest[k] != '0' && firstNonZero < 0) firstNonZero = digitIndex;
      clean += rest[k++];
      ++mantissaDigits;
      ++digitIndex;
    }
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
  if (mantissaDigits == 0) return false;
  long exponent = 0;
  if (k < rest.size() && (rest[k] == 'e' || rest[k] == 'E')) {
    clean += 'e';
    ++k;
    bool expNegative = false;
    if (k < rest.size() && (rest[k] == '+' || rest[k] == '-')) {
      expNegative = rest[k] == '-';
      clean += rest[k++];
    }
    if (k >= rest.size() || rest[k] < '0' || rest[k] > '9') return false;
    while (k < rest.size() && rest[k] >= '0' && rest[k] <= '9') {
      // Stops growing at six digits, so a long exponent cannot overflow; the copy still gets all
      // its digits.
      if (exponent < 100000) exponent = exponent * 10 + (rest[k] - '0');
      clean += rest[k++];
    }
    if (expNegative) exponent = -exponent;
  }
  if (k != rest.size()) return false;
  F value{};
  auto r = std::from_chars(clean.data(), clean.data() + clean.size(), value, std::chars_format::general);
  // from_chars gives the same error in both directions and leaves value alone, so the place of the
  // first significant digit decides: "123e400" gives 3 - 0 + 400 = 403 and infinity, "0.001e-400"
  // gives 1 - 3 - 400 = -402 and zero.
  if (r.ec == std::errc::result_out_of_range) {
    // Too large becomes infinity, too small zero.
    long magnitude = firstNonZero < 0 ? -1 : (integerDigits - firstNonZero) + exponent;
    value = magnitude > 0 ? std::numeric_limits<F>::infinity() : F(0);
  } else if (r.ec != std::errc() || r.ptr != clean.data() + clean.size()) {
    return false;
  }
  (void)pointPos;
  // The sign is applied last, so "-0" gives negative zero.
  result = negative ? -value : value;
  return true;
}

}  // namespace

bool TryParseInt32(std::string_view text, int32_t& result, bool allowThousands) {
  return ParseSigned(text, allowThousands, result) == IntResult::Ok;
}

bool TryParseInt64(std::string_view text, int64_t& result, bool allowThousands) {
  return ParseSigned(text, allowThousands, result) == IntResult::Ok;
}

bool TryParseUInt32(std::string_view text, uint32_t& result, bool allowThousands) {
  bool negative;
  uint64_t m = 0;
  if (ReadInteger(text, allowThousands, negative, m) != IntResult::Ok) return false;
  // A minus is accepted only for zero, so "-0" reads as 0.
  if (negative ? m != 0 : m > std::numeric_limits<uint32_t>::max()) return false;
  result = static_cast<uint32_t>(m);
  return true;
}

bool TryParseDouble(std::string_view text, double& result, bool allowThousands) {
  return ParseFloating(text, allowThousands, result);
}

bool TryParseFloat(std::string_view text, float& result, bool allowThousands) {
  return ParseFloating(text, allowThousands, result);
}

namespace {
template <class I>
I ParseOrThrow(std::string_view text) {
  I value{};
  switch (ParseSigned(text, false, value)) {
    case IntResult::Ok: return value;
    case IntResult::Overflow: throw std::overflow_error("Value was either too large or too small for an integer.");
    default: throw FormatError("The input string '" + std::string(text) + "' was not in a correct format.");
  }
}
}  // namespace

int32_t ParseInt32(std::string_view text) { return ParseOrThrow<int32_t>(text); }
int64_t ParseInt64(std::string_view text) { return ParseOrThrow<int64_t>(text); }

double ParseDouble(std::string_view text) {
  double v = 0;
  if (!TryParseDouble(text, v)) throw FormatError("The input string '" + std::string(text) + "' was not in a correct format.");
  return v;
}

float ParseFloat(std::string_view text) {
  float v = 0;
  if (!TryParseFloat(text, v)) throw FormatError("The input string '" + std::string(text) + "' was not in a correct format.");
  return v;
}

}  // namespace sys
