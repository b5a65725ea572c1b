#pragma once
// Three-way comparison as the language library orders values (CompareTo): negative, zero or
// positive. Floating values sort NaN below every number and equal to another NaN, and -0 equals +0,
// so the order is total. Class types use their own CompareTo when they have one, else operator<.
#include <cstdint>
#include <type_traits>

namespace sys {

constexpr int32_t CompareTo(float a, float b) {
  if (a < b) return -1;
  if (a > b) return 1;
  if (a == b) return 0;
  bool aNaN = a != a, bNaN = b != b;
  if (aNaN) return bNaN ? 0 : -1;
  return 1;
}

constexpr int32_t CompareTo(double a, double b) {
  if (a < b) return -1;
  if (a > b) return 1;
  if (a == b) return 0;
  bool aNaN = a != a, bNaN = b != b;
  if (aNaN) return bNaN ? 0 : -1;
  return 1;
}

template <class T>
  requires(!std::is_floating_point_v<T>)
constexpr int32_t CompareTo(const T& a, const T& b) {
  if constexpr (requires { { a.CompareTo(b) } -> std::convertible_to<int32_t>; }) {
    return a.CompareTo(b);
  } else {
    return a < b ? -1 : (b < a ? 1 : 0);
  }
}

}  // namespace sys
