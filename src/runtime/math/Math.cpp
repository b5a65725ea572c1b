/*
 * Rounds doubles in five midpoint modes and holds the checked Abs, the Log with a base and the
 * float-to-int helpers. Each Round overload ends in RoundIntegral unless the value is returned
 * unchanged; those with digits scale the value up before it and down after it.
 */
#include "runtime/math/Math.h"

namespace sys {
namespace {

constexpr double kPower10[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Values at or above this have no fraction digits to round.
constexpr double kRoundLimit = 1e16;

double RoundHalfEven(double x) {
  double f = std::floor(x);
  double diff = x - f;  // exact for every finite double
  // A tie goes up only from an odd floor: 2.5 stays at 2, while -2.5 has floor -3 and goes up to
  // -2.
  if (diff > 0.5 || (diff == 0.5 && std::fmod(f, 2.0) != 0.0)) f += 1.0;
  // Keeps the sign on a zero result: -0.5 gives -0.
  return std::copysign(f, x);
}

double RoundIntegral(double value, MidpointRounding mode) {
  switch (mode) {
    case MidpointRounding::ToEven:
      return RoundHalfEven(value);
    case MidpointRounding::AwayFromZero: {
      double t = std::trunc(value);
      if (std::fabs(value - t) >= 0.5) t += std::copysign(1.0, value);
      return t;
    }
    case MidpointRounding::ToZero:
      return std::trunc(value);
    case MidpointRounding::ToNegativeInfinity:
      return std::floor(value);
    case MidpointRounding::ToPositiveInfinity:
      return std::ceil(value);
  }
  throw std::invalid_argument("The value of argument 'mode' is not valid for MidpointRounding.");
}

}  // namespace

double Math::Round(double value) { return RoundIntegral(value, MidpointRounding::ToEven); }

double Math::Round(double value, MidpointRounding mode) {
  if (!std::isfinite(value)) return value;
  return RoundIntegral(value, mode);
}

double Math::Round(double value, int32_t digits) { return Round(value, digits, MidpointRounding::ToEven); }

double Math::Round(double value, int32_t digits, MidpointRounding mode) {
  if (digits < 0 || digits > 15) throw std::out_of_range("Rounding digits must be between 0 and 15, inclusive.");
  if (!std::isfinite(value)) return value;
  // With one digit and ToEven, 1.25 becomes 12.5, rounds to 12 and returns 1.2.
  if (std::fabs(value) < kRoundLimit) {
    double p = kPower10[digits];
    value = RoundIntegral(value * p, mode) / p;
  }
  return value;
}

double Math::Log(double v, double newBase) {
  if (std::isnan(v)) return v;
  if (std::isnan(newBase)) return newBase;
  if (newBase == 1.0) return std::numeric_limits<double>::quiet_NaN();
  // Dividing by an infinite logarithm would give a plausible zero, so these bases give NaN; only v
  // = 1 goes on to the division.
  if (v != 1.0 && (newBase == 0.0 || std::isinf(newBase))) return std::numeric_limits<double>::quiet_NaN();
  return std::log(v) / std::log(newBase);
}

int32_t Math::Abs(int32_t v) {
  // The minimum has no positive counterpart in the type, and negating it would be undefined
  // behaviour.
  if (v == std::numeric_limits<int32_t>::min()) throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
  return v < 0 ? -v : v;
}

int64_t Math::Abs(int64_t v) {
  if (v == std::numeric_limits<int64_t>::min()) throw std::overflow_error("Negating the minimum value of a twos complement number is invalid.");
  return v < 0 ? -v : v;
}

// Halves go to even, so 2.5 gives 2 and 3.5 gives 4. The cast turns NaN into 0 and holds large
// values at the int32 bounds.
int32_t RoundToInt(float value) { return SaturatingCast<int32_t>(Math::Round(static_cast<double>(value))); }
int32_t FloorToInt(float value) { return SaturatingCast<int32_t>(std::floor(static_cast<double>(value))); }
int32_t CeilToInt(float value) { return SaturatingCast<int32_t>(std::ceil(static_cast<double>(value))); }

}  // namespace sys
