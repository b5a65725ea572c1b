/*
 * Keeps large non-negative amounts as a mantissa and a power of 1000, and does arithmetic,
 * conversion, text and JSON on them. Arithmetic builds its BigNum results through FixValue, which
 * brings them to the form that the comparisons depend on. Precision is limited: FixValue rounds
 * the mantissa to six decimals, and a sum ignores an operand two or more units smaller. Formatting
 * rounds further and adds a suffix from the BigNumUnit table.
 */
#include "common/bignum/BigNum.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

#include "common/bignum/BigNumMath.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

const BigNum BigNum::Zero{};
const BigNum BigNum::KiloMax{3.4028234663852886e38, 0};

BigNum::BigNum(double mantissa, int32_t u) : tempValue(mantissa), unit(u < 0 ? 0 : u) { FixValue(); }

BigNum::BigNum(int32_t value) : tempValue(static_cast<double>(value)), unit(0) { FixValue(); }

BigNum::BigNum(std::string_view text) {
  if (text.empty()) return;
  size_t length = text.size();
  if (length <= 3) {
    tempValue = bignum_detail::ParseNumber(text);
    unit = 0;
    FixValue();
    return;
  }
  for (char c : text) {
    if (c < '0' || c > '9') throw std::invalid_argument("Input string was not in a correct format.");
  }
  // The unit counts the groups of three after the leading one. "1234567" gives u = 2 and r = 1, so
  // 1.234 at unit 2; "123456" gives r = 0, which becomes r = 3 with u = 1, so 123.456 at unit 1.
  int32_t u = static_cast<int32_t>(length / 3);
  size_t r = length % 3;
  if (r == 0) {
    u = u > 0 ? u - 1 : 0;
    r = 3;
  }
  // Digits after the first r + 3 are dropped, not rounded.
  std::string mantissa(text.substr(0, r));
  mantissa += '.';
  mantissa += text.substr(r, 3);
  tempValue = bignum_detail::ParseNumber(mantissa);
  unit = u;
  FixValue();
}

void BigNum::SetTempValue(double value) {
  tempValue = value;
  FixValue();
}

// Negative mantissas also become zero here, so debts cannot be represented.
void BigNum::FixValue() {
  // A non-finite mantissa (a division by zero) would loop forever below: it counts as zero.
  if (!(tempValue > 0.0) || !std::isfinite(tempValue)) {
    tempValue = 0.0;
    unit = 0;
    return;
  }
  if (unit < 0) unit = 0;
  // For example, 1500 at unit 0 becomes 1.5 at unit 1.
  while (tempValue >= 1000.0) {
    tempValue /= 1000.0;
    if (unit < std::numeric_limits<int32_t>::max()) ++unit;
  }
  // 0.5 at unit 1 becomes 500 at unit 0, while 0.5 at unit 0 stays a fraction because the unit
  // cannot go lower.
  while (tempValue < 1.0 && unit >= 1) {
    tempValue *= 1000.0;
    --unit;
  }
  tempValue = bignum_detail::RoundDigits(tempValue, 6);
}

size_t BigNum::GetHashCode() const {
  size_t h = std::hash<double>{}(tempValue);
  return h ^ (std::hash<int32_t>{}(unit) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2));
}

BigNum operator+(const BigNum& a, const BigNum& b) {
  if (a.unit == b.unit) return BigNum(a.tempValue + b.tempValue, a.unit);
  // The result starts in the larger unit: 1.5 at unit 2 plus 500 at unit 1 is 1.5 + 0.5, or 2 at
  // unit 2.
  const BigNum& large = a.unit > b.unit ? a : b;
  const BigNum& small = a.unit > b.unit ? b : a;
  double mantissa = large.tempValue;
  // A difference of two units or more is below the six kept decimals: the smaller is dropped.
  if (static_cast<int64_t>(large.unit) - small.unit == 1) mantissa += small.tempValue / 1000.0;
  return BigNum(mantissa, large.unit);
}

BigNum operator-(const BigNum& a, const BigNum& b) {
  const BigNum& large = a > b ? a : b;
  const BigNum& small = a > b ? b : a;
  int64_t diff = static_cast<int64_t>(large.unit) - small.unit;
  double mantissa = large.tempValue;
  if (diff == 0) {
    mantissa -= small.tempValue;
  } else if (diff == 1) {
    // 1.2 at unit 2 less 900 at unit 1 leaves 0.3, which FixValue turns into 300 at unit 1.
    mantissa -= small.tempValue / 1000.0;
  }
  return BigNum(mantissa, large.unit);
}

float operator/(const BigNum& a, const BigNum& b) {
  int64_t diff = static_cast<int64_t>(a.unit) - b.unit;
  double ratio;
  if (diff == 0) {
    ratio = a.tempValue / b.tempValue;
  } else if (diff >= 2 || diff <= -2) {
    return a > b ? 3.4028235e38f : 0.0f;
  } else if (diff == 1) {
    // 2 at unit 1 over 500 at unit 0 is 2 / 0.5, or 4.
    ratio = a.tempValue / (b.tempValue / 1000.0);
  } else {
    ratio = (a.tempValue / 1000.0) / b.tempValue;
  }
  return static_cast<float>(ratio);
}

double BigNum::ToDouble() const { return tempValue * std::pow(1000.0, static_cast<double>(unit)); }

int32_t BigNum::ToInt32() const {
  double v = bignum_detail::RoundDigits(ToDouble(), 0);
  if (!(v >= -2147483648.0 && v <= 2147483647.0)) {
    throw std::overflow_error("Value was either too large or too small for an Int32.");
  }
  return static_cast<int32_t>(v);
}

uint64_t BigNum::ToUInt64() const {
  double v = bignum_detail::RoundDigits(ToDouble(), 0);
  // The upper bound is 2 to the power 64 and is excluded, since the largest uint64_t has no exact
  // double.
  if (!(v >= 0.0 && v < 18446744073709551616.0)) {
    throw std::overflow_error("Value was either too large or too small for a UInt64.");
  }
  return static_cast<uint64_t>(v);
}

float BigNum::ToKilo() const {
  // The cap keeps the result within float range. Below it, 1.5 at unit 2 gives 1500.
  const BigNum& v = *this > KiloMax ? KiloMax : *this;
  if (v.unit == 0) return static_cast<float>(v.tempValue / 1000.0);
  return static_cast<float>(v.tempValue * std::pow(1000.0, static_cast<double>(v.unit - 1)));
}

double BigNum::ToDoubleUnit() const {
  // Larger mantissas keep fewer decimals: 123.456 gives 123, 12.34 gives 12.3 and 1.234 gives
  // 1.23.
  double whole = std::floor(tempValue);
  if (whole >= 100.0) return bignum_detail::RoundDigits(tempValue, 0);
  if (whole >= 10.0) return bignum_detail::RoundDigits(tempValue, 1);
  return bignum_detail::RoundDigits(tempValue, 2);
}

const std::string& BigNum::UnitStr() const { return BigNumUnit::I().Item(unit); }

std::string BigNum::ToString() const { return bignum_detail::GeneralText(ToDoubleUnit()) + UnitStr(); }

void BigNum::WriteJson(sys::Json& out) const {
  out = sys::Json::object();
  out["TempValue"] = sys::ToJson(tempValue);
  out["Unit"] = unit;
}

void BigNum::ReadJson(const sys::Json& in) {
  if (!in.is_object()) throw sys::JsonError("BigNum expects an object");
  // A missing key keeps the field's current value. Nothing is stored until both reads are done, so
  // a throw leaves the amount unchanged.
  double mantissa = tempValue;
  int32_t u = unit;
  if (auto it = in.find("TempValue"); it != in.end()) sys::FromJson(*it, mantissa);
  if (auto it = in.find("Unit"); it != in.end()) sys::FromJson(*it, u);
  // Both read before normalising: a mantissa of 1000 or more (a hand-edited or older save) moves
  // into the unit instead of being overwritten by it.
  SetUnit(u);
  SetTempValue(mantissa);
}

float Extend::ToPercent(float value) {
  float scaled = value * 100.0f;
  return static_cast<float>(bignum_detail::RoundDigits(static_cast<double>(scaled), 2));
}

BigNumUnit::BigNumUnit() {
  units_[0] = "";
  units_[1] = "k";
  units_[2] = "m";
  units_[3] = "b";
  units_[4] = "t";
  for (int i = 0; i < 26; ++i) {
    for (int j = 0; j < 26; ++j) {
      // Five fixed suffixes come first, so "ab" sits at 5 + 0 + 1 = 6 and "zz" at 680, the last
      // index.
      units_[5 + 26 * i + j] = std::string{static_cast<char>('a' + i), static_cast<char>('a' + j)};
    }
  }
}

BigNumUnit& BigNumUnit::I() {
  // A constant table: built once on the first formatting request, never reset.
  static BigNumUnit table;
  return table;
}

const std::string& BigNumUnit::Item(int32_t index) const {
  if (index < 0) index = 0;
  if (index >= Count) index = Count - 1;
  return units_[static_cast<size_t>(index)];
}

}  // namespace Marovia
