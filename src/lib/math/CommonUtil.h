#pragma once
// Numeric helpers of the math library: tolerant float and double equality (equal infinities are
// equal, NaN equals nothing, the absolute bound is inclusive), the combined hash of vectors and
// matrices (an FNV-style fold of the element hashes), small sorting networks that never swap
// equal values, Max and Min with ties towards the later argument, a non-negative remainder and
// the compact invariant number text.
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/core/Exceptions.h"
#include "runtime/math/Compare.h"

namespace Stagio_Tools::Core {

class CommonUtil {
 public:
  static constexpr float FloatEpsilon = 1e-6f;
  static constexpr double DoubleEpsilon = 1e-9;
  static constexpr int32_t SmallestScientificNumber = 1000;
  static constexpr int32_t NullHashCode = 999983;
  static constexpr uint32_t HashOffset = 2166136261u;
  static constexpr uint32_t HashPrime = 16777619u;

  static bool Equals(float a, float b) { return Equals(a, b, FloatEpsilon); }
  static bool Equals(float a, float b, float epsilon);
  static bool Equals(double a, double b) { return Equals(a, b, DoubleEpsilon); }
  static bool Equals(double a, double b, double epsilon);

  // The element hashes: +0 and -0 give 0, every NaN hashes as +infinity; a double folds its
  // high and low 32 bits with XOR.
  static int32_t ElementHash(float v);
  static int32_t ElementHash(double v);
  template <class T>
  static int32_t ElementHash(const T& v) {
    if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
      return static_cast<int32_t>(v);
    } else if constexpr (std::is_integral_v<T>) {
      uint64_t b = static_cast<uint64_t>(v);
      return static_cast<int32_t>(static_cast<uint32_t>(b) ^ static_cast<uint32_t>(b >> 32));
    } else if constexpr (std::is_enum_v<T>) {
      return ElementHash(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (IsNullable<T>) {
      return v == nullptr ? NullHashCode : ElementHash(*v);
    } else {
      return v.GetHashCode();
    }
  }

  template <class... Ts>
    requires(sizeof...(Ts) >= 2 && sizeof...(Ts) <= 4)
  static int32_t HashCode(const Ts&... values) {
    uint32_t h = HashOffset;
    ((h = (h * HashPrime) ^ static_cast<uint32_t>(ElementHash(values))), ...);
    return static_cast<int32_t>(h);
  }
  // Over a whole sequence, in order; a null element counts as NullHashCode, an empty sequence
  // gives the offset (-2128831035).
  template <class Range>
    requires requires(const Range& r) { std::begin(r); std::end(r); }
  static int32_t HashCode(const Range& values) {
    uint32_t h = HashOffset;
    for (const auto& v : values) h = (h * HashPrime) ^ static_cast<uint32_t>(ElementHash(v));
    return static_cast<int32_t>(h);
  }

  // By value, so a result never refers to a temporary argument.
  template <class T>
  static T Max(const T& a, const T& b) {
    return sys::CompareTo(a, b) > 0 ? a : b;
  }
  template <class T>
  static T Max(const T& a, const T& b, const T& c) {
    return Max(Max(a, b), c);
  }
  template <class T>
  static T Min(const T& a, const T& b) {
    return sys::CompareTo(a, b) < 0 ? a : b;
  }
  template <class T>
  static T Min(const T& a, const T& b, const T& c) {
    return Min(Min(a, b), c);
  }
  // Of a whole list: an empty one raises ArgumentException ("values"), a null element of a
  // pointer type ArgumentNullException ("values"). Max keeps the earlier of equal elements; Min
  // starts from Min(values[0], values[1]) and then keeps the running value on ties.
  template <class T>
  static T Max(const std::vector<T>& values) {
    CheckValues(values);
    const T* running = &values[0];
    for (size_t i = 1; i < values.size(); ++i) {
      if (sys::CompareTo(values[i], *running) > 0) running = &values[i];
    }
    return *running;
  }
  template <class T>
  static T Min(const std::vector<T>& values) {
    CheckValues(values);
    if (values.size() == 1) return values[0];
    const T* running = sys::CompareTo(values[0], values[1]) < 0 ? &values[0] : &values[1];
    for (size_t i = 2; i < values.size(); ++i) {
      if (sys::CompareTo(values[i], *running) < 0) running = &values[i];
    }
    return *running;
  }

  template <class T>
  static void Swap(T& a, T& b) {
    T t = std::move(a);
    a = std::move(b);
    b = std::move(t);
  }
  template <class T>
  static void Revert(T& t0, T& t1) {
    Swap(t0, t1);
  }
  template <class T>
  static void Revert(T& t0, T& t1, T& t2, T& t3) {
    Swap(t0, t3);
    Swap(t1, t2);
  }

  template <class T>
  static void Sort(T& t0, T& t1) {
    Exchange(t0, t1);
  }
  template <class T>
  static void Sort(T& t0, T& t1, T& t2) {
    Exchange(t0, t1);
    Exchange(t0, t2);
    Exchange(t1, t2);
  }
  template <class T>
  static void Sort(T& t0, T& t1, T& t2, T& t3) {
    Exchange(t0, t1);
    Exchange(t0, t2);
    Exchange(t0, t3);
    Exchange(t1, t2);
    Exchange(t1, t3);
    Exchange(t2, t3);
  }
  template <class T>
  static void Sort(T& t0, T& t1, T& t2, T& t3, T& t4) {
    Exchange(t0, t1);
    Exchange(t0, t2);
    Exchange(t0, t3);
    Exchange(t0, t4);
    Exchange(t1, t2);
    Exchange(t1, t3);
    Exchange(t1, t4);
    Exchange(t2, t3);
    Exchange(t2, t4);
    Exchange(t3, t4);
  }
  template <class T>
  static void SortDescending(T& t0, T& t1) {
    Sort(t1, t0);
  }
  template <class T>
  static void SortDescending(T& t0, T& t1, T& t2) {
    Sort(t2, t1, t0);
  }
  template <class T>
  static void SortDescending(T& t0, T& t1, T& t2, T& t3) {
    Sort(t3, t2, t1, t0);
  }
  template <class T>
  static void SortDescending(T& t0, T& t1, T& t2, T& t3, T& t4) {
    Sort(t4, t3, t2, t1, t0);
  }

  // x mod m with the remainder moved up by m when negative; m = 0 gives x, m = -1 gives 0.
  static int32_t Mod(int32_t x, int32_t m);

  // Invariant text: "0" below 1000 in magnitude, else "0e0" (integers); "0.####" or "0.####e0"
  // (floating values, NaN taking the second).
  static std::string NumberString(int32_t number);
  static std::string NumberString(int64_t number);
  static std::string NumberString(float number);
  static std::string NumberString(double number);

 private:
  template <class T>
  static constexpr bool IsNullable = std::is_pointer_v<T> || requires(const T& t) {
    { t == nullptr } -> std::convertible_to<bool>;
    *t;
  };

  template <class T>
  static void CheckValues(const std::vector<T>& values) {
    if (values.empty()) throw sys::ArgumentException("Values cannot be null or empty.", "values");
    if constexpr (IsNullable<T>) {
      for (const auto& v : values) {
        if (v == nullptr) throw sys::ArgumentNullException("values", "All items must not be null.");
      }
    }
  }

  template <class T>
  static void Exchange(T& a, T& b) {
    if (sys::CompareTo(a, b) > 0) Swap(a, b);
  }
};

}  // namespace Stagio_Tools::Core
