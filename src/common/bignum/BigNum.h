#pragma once
// Large amounts of an idle economy: a mantissa times 1000 to a non-negative unit. Every result is
// normalised (see FixValue), so comparisons and equality can look at the two fields directly.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/json/JsonError.h"

namespace Marovia {

struct BigNum {
  double tempValue = 0.0;
  int32_t unit = 0;

  BigNum() = default;
  BigNum(double mantissa, int32_t unit);
  explicit BigNum(int32_t value);
  // Parses a run of decimal digits; anything else throws std::invalid_argument.
  explicit BigNum(std::string_view text);
  explicit BigNum(const char* text) : BigNum(std::string_view(text ? text : "")) {}

  double TempValue() const { return tempValue; }
  // Stores the mantissa and normalises with the current unit.
  void SetTempValue(double value);
  int32_t Unit() const { return unit; }
  // Stores the unit (a negative one becomes 0) without normalising.
  void SetUnit(int32_t value) { unit = value < 0 ? 0 : value; }

  static const BigNum Zero;
  // The normalised largest single-precision float.
  static const BigNum KiloMax;

  void Clear() {
    tempValue = 0.0;
    unit = 0;
  }
  void FixValue();

  friend bool operator>(const BigNum& a, const BigNum& b) {
    return a.unit == b.unit ? a.tempValue > b.tempValue : a.unit > b.unit;
  }
  friend bool operator<(const BigNum& a, const BigNum& b) {
    return a.unit == b.unit ? a.tempValue < b.tempValue : a.unit < b.unit;
  }
  friend bool operator>=(const BigNum& a, const BigNum& b) { return !(a < b); }
  friend bool operator<=(const BigNum& a, const BigNum& b) { return !(a > b); }
  friend bool operator==(const BigNum& a, const BigNum& b) {
    return a.unit == b.unit && a.tempValue == b.tempValue;
  }
  friend bool operator!=(const BigNum& a, const BigNum& b) { return !(a == b); }
  bool Equals(const BigNum& other) const { return *this == other; }
  size_t GetHashCode() const;

  friend BigNum operator+(const BigNum& a, const BigNum& b);
  // Never negative: the larger operand minus the smaller.
  friend BigNum operator-(const BigNum& a, const BigNum& b);
  friend BigNum operator+(const BigNum& a, float b) { return a + FromFloat(b); }
  friend BigNum operator-(const BigNum& a, float b) { return a - FromFloat(b); }
  friend BigNum operator*(const BigNum& a, float f) { return BigNum(a.tempValue * f, a.unit); }
  friend BigNum operator*(const BigNum& a, double f) { return BigNum(a.tempValue * f, a.unit); }
  friend BigNum operator/(const BigNum& a, float f) { return BigNum(a.tempValue / f, a.unit); }
  friend BigNum operator/(const BigNum& a, double f) { return BigNum(a.tempValue / f, a.unit); }
  // Ratio of two amounts in single precision.
  friend float operator/(const BigNum& a, const BigNum& b);

  double ToDouble() const;
  // Rounded halves to even; throws std::overflow_error outside the target range.
  int32_t ToInt32() const;
  uint64_t ToUInt64() const;
  float ToKilo() const;
  double ToDoubleUnit() const;
  const std::string& UnitStr() const;
  // "12.3k", "1.5m", "123aa", "0".
  std::string ToString() const;

  // Saved as {"TempValue":…,"Unit":…}; reading sets TempValue (normalised at unit 0), then Unit.
  void WriteJson(sys::Json& out) const;
  void ReadJson(const sys::Json& in);

 private:
  static BigNum FromFloat(float f) { return BigNum(static_cast<double>(f), 0); }
};

struct Extend {
  static BigNum ToBigNum(int32_t value) { return BigNum(value); }
  // value × 100 rounded to 2 decimals (0.125 gives 12.5).
  static float ToPercent(float value);
};

// Suffix texts: "", "k", "m", "b", "t", then "aa" to "zz".
class BigNumUnit {
 public:
  static constexpr int32_t Count = 681;
  static BigNumUnit& I();
  // An index above the last gives the last ("zz"); a negative one the first.
  const std::string& Item(int32_t index) const;
  const std::array<std::string, Count>& units() const { return units_; }

  BigNumUnit();

 private:
  std::array<std::string, Count> units_;
};

}  // namespace Marovia
