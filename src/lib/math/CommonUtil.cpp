/*
 * Holds the non-template numeric helpers: both equality overloads run through one template, and
 * the element hashes feed the folds in the header. The hashes follow exact equality, not the
 * tolerant one, so two values within epsilon of each other can hash differently.
 */
#include "lib/math/CommonUtil.h"

#include <cmath>
#include <limits>

#include "runtime/text/NumberFormat.h"

namespace Stagio_Tools::Core {

namespace {
template <class F>
bool TolerantEquals(F a, F b, F epsilon) {
  // Subtracting equal infinities gives NaN, which would fail the bound below, so they are accepted
  // first.
  if (std::isinf(a) && std::isinf(b) && std::signbit(a) == std::signbit(b)) return true;
  if (std::isnan(a) || std::isnan(b)) return false;
  return std::fabs(a - b) <= epsilon;  // false for a NaN epsilon
}
}  // namespace

bool CommonUtil::Equals(float a, float b, float epsilon) { return TolerantEquals(a, b, epsilon); }
bool CommonUtil::Equals(double a, double b, double epsilon) { return TolerantEquals(a, b, epsilon); }

int32_t CommonUtil::ElementHash(float v) {
  // The two zeros compare equal but differ in their sign bit, so their raw bits would hash apart.
  if (v == 0.0f) return 0;
  if (std::isnan(v)) v = std::numeric_limits<float>::infinity();
  return static_cast<int32_t>(std::bit_cast<uint32_t>(v));
}

int32_t CommonUtil::ElementHash(double v) {
  if (v == 0.0) return 0;
  if (std::isnan(v)) v = std::numeric_limits<double>::infinity();
  uint64_t b = std::bit_cast<uint64_t>(v);
  return static_cast<int32_t>(static_cast<uint32_t>(b) ^ static_cast<uint32_t>(b >> 32));
}

int32_t CommonUtil::Mod(int32_t x, int32_t m) {
  // Both are undefined for the % operator; the results are the remainder rule's limits.
  if (m == 0) return x;
  if (m == -1) return 0;
  // For x = -7 and m = 3, r is -1 and the result 2.
  int32_t r = x % m;
  // r + m overflows for a negative m near the smallest int; it wraps, as unchecked arithmetic does.
  return r < 0 ? static_cast<int32_t>(static_cast<uint32_t>(r) + static_cast<uint32_t>(m)) : r;
}

std::string CommonUtil::NumberString(int32_t number) {
  // Both ends are compared because taking the magnitude of the smallest int would overflow; 999
  // prints plainly, 1000 and -1000 with an exponent.
  return sys::ToString(number, number > -SmallestScientificNumber && number < SmallestScientificNumber ? "0" : "0e0");
}

std::string CommonUtil::NumberString(int64_t number) {
  return sys::ToString(number, number > -SmallestScientificNumber && number < SmallestScientificNumber ? "0" : "0e0");
}

std::string CommonUtil::NumberString(float number) {
  return sys::ToString(number, std::fabs(number) < SmallestScientificNumber ? "0.####" : "0.####e0");
}

std::string CommonUtil::NumberString(double number) {
  return sys::ToString(number, std::fabs(number) < SmallestScientificNumber ? "0.####" : "0.####e0");
}

}  // namespace Stagio_Tools::Core
