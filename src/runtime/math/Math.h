#pragma once
// The language library's maths: Round takes halves to even unless told otherwise, Round with
// digits works on value * 10^digits as the library does, Sign of NaN raises std::domain_error,
// Abs of the smallest integer and Clamp with min > max raise, as documented.
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <type_traits>

namespace sys {

enum class MidpointRounding { ToEven = 0, AwayFromZero = 1, ToZero = 2, ToNegativeInfinity = 3, ToPositiveInfinity = 4 };

struct Math {
  static constexpr double PI = 3.14159265358979323846;
  static constexpr double E = 2.7182818284590452354;

  static double Round(double value);
  static double Round(double value, MidpointRounding mode);
  // digits 0..15, else std::out_of_range.
  static double Round(double value, int32_t digits);
  static double Round(double value, int32_t digits, MidpointRounding mode);

  static double Floor(double v) { return std::floor(v); }
  static double Ceiling(double v) { return std::ceil(v); }
  static double Truncate(double v) { return std::trunc(v); }
  static double Sqrt(double v) { return std::sqrt(v); }
  static double Pow(double x, double y) { return std::pow(x, y); }
  static double Exp(double v) { return std::exp(v); }
  static double Log(double v) { return std::log(v); }
  static double Log(double v, double newBase);
  static double Log10(double v) { return std::log10(v); }

  static int32_t Abs(int32_t v);
  static int64_t Abs(int64_t v);
  static float Abs(float v) { return std::fabs(v); }
  static double Abs(double v) { return std::fabs(v); }

  template <class T>
  static T Max(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<T>::quiet_NaN();
    }
    return a > b ? a : b;
  }
  template <class T>
  static T Min(T a, T b) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<T>::quiet_NaN();
    }
    return a < b ? a : b;
  }
  template <class T>
  static T Clamp(T value, T min, T max) {
    if (min > max) throw std::invalid_argument("'min' cannot be greater than max.");
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  // -1, 0 or 1.
  template <class T>
  static int32_t Sign(T value) {
    if constexpr (std::is_floating_point_v<T>) {
      if (std::isnan(value)) throw std::domain_error("Function does not accept floating point Not-a-Number values.");
    }
    return value < T(0) ? -1 : (value > T(0) ? 1 : 0);
  }
};

// Float to integer without undefined behaviour: NaN gives 0, values beyond the range give the
// type's minimum or maximum, everything else truncates toward zero (the language's cast).
template <class I, class F>
constexpr I SaturatingCast(F value) {
  static_assert(std::is_integral_v<I> && std::is_floating_point_v<F>);
  if (value != value) return 0;
  // 2^digits is exact in every floating type; max() itself may not be.
  F limit = 1;
  for (int i = 0; i < std::numeric_limits<I>::digits; ++i) limit *= 2;
  if (value >= limit) return std::numeric_limits<I>::max();
  if constexpr (std::is_signed_v<I>) {
    if (value < -limit) return std::numeric_limits<I>::min();
  } else {
    if (value <= F(-1)) return 0;
  }
  return static_cast<I>(value);
}

// The `(int)` / `(long)` casts of the game's language: truncation toward zero, saturating.
template <class F>
constexpr int32_t TruncToInt32(F value) { return SaturatingCast<int32_t>(value); }
template <class F>
constexpr int64_t TruncToInt64(F value) { return SaturatingCast<int64_t>(value); }

// The engine's float-to-int helpers: computed in double, halves to even, saturating.
int32_t RoundToInt(float value);
int32_t FloorToInt(float value);
int32_t CeilToInt(float value);

}  // namespace sys
