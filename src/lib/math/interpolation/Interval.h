#pragma once
// A closed range [Min, Max] of an ordered type, with comparisons telling whether a value lies
// wholly below or above it. Floats order NaN below every number, so a NaN lies below any interval.
#include "runtime/core/Exceptions.h"
#include "runtime/math/Compare.h"

namespace Stagio_Tools::Core {

template <class T>
struct Interval {
  T Min;
  T Max;

  // min above max raises ArgumentException ("max").
  Interval(T min, T max) : Min(min), Max(max) {
    if (sys::CompareTo(min, max) > 0) throw sys::ArgumentException("Max needs to be larger or equal than min.", "max");
  }

  bool Contains(const T& element) const {
    if (sys::CompareTo(Min, element) > 0) return false;
    return sys::CompareTo(Max, element) >= 0;
  }

  friend bool operator<(const Interval& interval, const T& value) { return sys::CompareTo(interval.Max, value) < 0; }
  friend bool operator>(const Interval& interval, const T& value) { return sys::CompareTo(interval.Min, value) > 0; }
  friend bool operator<(const T& value, const Interval& interval) { return sys::CompareTo(value, interval.Min) < 0; }
  friend bool operator>(const T& value, const Interval& interval) { return sys::CompareTo(value, interval.Max) > 0; }
};

}  // namespace Stagio_Tools::Core
