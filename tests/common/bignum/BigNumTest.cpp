/*
 * Pins down a number type that stores a mantissa and a unit, where each unit is worth a factor of
 * 1000. The tests cover normalisation on construction, arithmetic and comparison, conversion to
 * plain numbers, display suffixes, text parsing and JSON. Most are tables of inputs and expected
 * results, and the cases sit on the edges: rounding halves, unit borders, overflow and rejected
 * input. The normalised form matters throughout, since comparison looks at the unit before the
 * mantissa.
 */
#include "common/bignum/BigNum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace {

using Marovia::BigNum;
using Marovia::BigNumUnit;

class BigNumTest : public testsupport::WorldTest {};

struct Norm {
  double mantissa;
  int32_t unit;
  double wantMantissa;
  int32_t wantUnit;
};

TEST_F(BigNumTest, NormalisesEveryConstruction) {
  // A mantissa of 1000 or more is divided and its unit raised: 1234567 becomes 1234.567 at unit 1,
  // then 1.234567 at unit 2. One below 1 goes the other way until unit 0: 0.0005 at unit 2 becomes
  // 0.5 at unit 1, then 500 at unit 0. Negative and non-finite values become zero.
  const std::vector<Norm> cases = {
      {-5, 0, 0, 0},         {0, 3, 0, 0},          {1500, 0, 1.5, 1},      {999, 0, 999, 0},
      {0.5, 0, 0.5, 0},      {0.5, 2, 500, 1},      {0.0005, 2, 500, 0},    {1234567, 0, 1.234567, 2},
      {1.2345675, 0, 1.234568, 0},  // halves to even at the sixth decimal
      {1.2345665, 0, 1.234566, 0},
      {999.9999996, 1, 1000, 1},  // rounding runs last and nothing normalises again
      {5, -3, 5, 0},
      {std::numeric_limits<double>::infinity(), 0, 0, 0},
      {std::numeric_limits<double>::quiet_NaN(), 4, 0, 0},
  };
  for (const auto& c : cases) {
    BigNum n(c.mantissa, c.unit);
    EXPECT_DOUBLE_EQ(n.TempValue(), c.wantMantissa) << c.mantissa << "," << c.unit;
    EXPECT_EQ(n.Unit(), c.wantUnit) << c.mantissa << "," << c.unit;
  }
  EXPECT_EQ(BigNum(-5), BigNum::Zero);
  EXPECT_EQ(BigNum(1500), BigNum(1.5, 1));
  EXPECT_DOUBLE_EQ(BigNum::KiloMax.TempValue(), 340.282347);
  EXPECT_EQ(BigNum::KiloMax.Unit(), 12);
}

struct Arith {
  BigNum a;
  char op;
  BigNum b;
  BigNum want;
};

TEST_F(BigNumTest, AddsAndSubtractsAsDocumented) {
  // Operands one unit apart are scaled to match: 500 at unit 1 is 0.5 at unit 2, so the sum is
  // 1.5. Subtraction gives the distance between the values, so 5 - 8 is 3. In the last row 1 at
  // unit 2 is 1000 at unit 1, and 999 remains.
  const std::vector<Arith> cases = {
      {{1, 2}, '+', {500, 1}, {1.5, 2}},
      {{500, 1}, '+', {1, 2}, {1.5, 2}},
      {{1, 2}, '+', {999, 0}, {1, 2}},  // two units apart: dropped
      {{600, 1}, '+', {600, 1}, {1.2, 2}},
      {{5, 0}, '-', {8, 0}, {3, 0}},  // never negative
      {{2, 1}, '-', {2, 1}, {0, 0}},
      {{1, 2}, '-', {5, 0}, {1, 2}},
      {{1, 2}, '-', {1, 1}, {999, 1}},
  };
  for (const auto& c : cases) {
    // Any operator other than '+' subtracts. The message prints the raw fields because ToString
    // rounds.
    BigNum got = c.op == '+' ? c.a + c.b : c.a - c.b;
    EXPECT_EQ(got, c.want) << c.a.ToString() << c.op << c.b.ToString() << " gave " << got.tempValue << "/" << got.unit;
  }
  EXPECT_EQ(BigNum(999, 0) + 1.0f, BigNum(1, 1));
  EXPECT_EQ(BigNum(3, 1) * 2.0, BigNum(6, 1));
  EXPECT_EQ(BigNum(3, 1) / 0.0, BigNum::Zero);  // a zero divisor must not hang normalisation
}

TEST_F(BigNumTest, ComparesUnitsFirst) {
  // 5 at unit 1 beats 6 at unit 0 although its mantissa is smaller.
  BigNum five(5, 0), fiveK(5, 1), six(6, 0);
  EXPECT_NE(five, fiveK);
  EXPECT_GT(fiveK, six);
  EXPECT_LT(six, fiveK);
  EXPECT_GE(five, BigNum(5, 0));
  EXPECT_LE(five, six);
  EXPECT_TRUE(five.Equals(BigNum(5)));
  EXPECT_EQ(five.GetHashCode(), BigNum(5).GetHashCode());
}

TEST_F(BigNumTest, RatiosAndConversions) {
  // Two units apart the ratio is not worked out: it becomes the largest float, or 0 the other way
  // round. One unit apart it is scaled, so 2 at unit 2 over 500 at unit 1 is 2000 / 500 = 4.
  EXPECT_FLOAT_EQ(BigNum(1, 3) / BigNum(1, 1), 3.4028235e38f);
  EXPECT_FLOAT_EQ(BigNum(1, 1) / BigNum(1, 3), 0.0f);
  EXPECT_FLOAT_EQ(BigNum(2, 2) / BigNum(500, 1), 4.0f);
  EXPECT_FLOAT_EQ(BigNum(500, 1) / BigNum(2, 2), 0.25f);
  EXPECT_FLOAT_EQ(BigNum(3, 0) / BigNum(6, 0), 0.5f);

  // Unit 103 means 10^309, beyond the range of a double.
  EXPECT_TRUE(std::isinf(BigNum(1, 103).ToDouble()));
  // 3 at unit 3 is 3,000,000,000, above the int32 limit of 2,147,483,647.
  EXPECT_THROW(BigNum(3, 3).ToInt32(), std::overflow_error);
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(BigNum(2.5, 0).ToInt32(), 2);
  EXPECT_EQ(BigNum(3.5, 0).ToInt32(), 4);
  EXPECT_EQ(BigNum(1.5, 1).ToInt32(), 1500);
  EXPECT_EQ(BigNum(18, 6).ToUInt64(), 18'000'000'000'000'000'000ULL);
  EXPECT_FLOAT_EQ(BigNum(500, 0).ToKilo(), 0.5f);
  EXPECT_FLOAT_EQ(BigNum(2, 3).ToKilo(), 2e6f);
  EXPECT_FLOAT_EQ(BigNum(1, 20).ToKilo(), 3.40282347e35f);  // capped at KiloMax first
  EXPECT_FLOAT_EQ(Marovia::Extend::ToPercent(0.125f), 12.5f);
  EXPECT_EQ(Marovia::Extend::ToBigNum(2000), BigNum(2, 1));
}

TEST_F(BigNumTest, FormatsWithSuffixes) {
  // About three significant digits are shown. Suffixes k, m, b and t take units 1 to 4 and letter
  // pairs start at 5, so az is 5 + 25 = 30 and zz is 5 + 675 = 680. Higher units keep zz.
  const std::vector<std::pair<BigNum, std::string>> cases = {
      {{12.345, 1}, "12.3k"}, {{1.5, 2}, "1.5m"},   {{123.4, 5}, "123aa"}, {{}, "0"},
      {{999.6, 1}, "1000k"},  // display rounding never carries into the next suffix
      {{1.234, 0}, "1.23"},   {{2, 3}, "2b"},      {{7, 4}, "7t"},       {{1, 30}, "1az"},
      {{1, 31}, "1ba"},       {{1, 680}, "1zz"},   {{1, 900}, "1zz"},    {{0.125, 0}, "0.12"},
  };
  for (const auto& [n, text] : cases) EXPECT_EQ(n.ToString(), text) << n.tempValue << "/" << n.unit;
  // The empty suffix, four single letters and 26 * 26 = 676 pairs.
  EXPECT_EQ(BigNumUnit::I().units().size(), 681u);
  EXPECT_EQ(BigNumUnit::I().Item(5), "aa");
  EXPECT_EQ(BigNumUnit::I().Item(6), "ab");
}

TEST_F(BigNumTest, ParsesDigitRuns) {
  // Digits are grouped in threes from the right. 1234567 splits into 1, 234 and 567: the first two
  // groups give 1.234, and the two groups after the first give unit 2.
  const std::vector<std::tuple<std::string, double, int32_t>> cases = {
      {"", 0, 0},          {"7", 7, 0},       {"999", 999, 0},          {"1000", 1, 1},
      {"123456", 123.456, 1}, {"1234567", 1.234, 2},  // later digits are dropped, not rounded
      {"999999999", 999.999, 2}, {"0000", 0, 0},
  };
  for (const auto& [text, mantissa, unit] : cases) {
    BigNum n{std::string_view(text)};
    EXPECT_DOUBLE_EQ(n.TempValue(), mantissa) << text;
    EXPECT_EQ(n.Unit(), unit) << text;
  }
  // A minus sign throws here, whereas the numeric constructor turns a negative value into zero.
  for (const char* bad : {"12a45", "abc", "1.2345", "-12345"}) {
    EXPECT_THROW(BigNum{bad}, std::invalid_argument) << bad;
  }
}

TEST_F(BigNumTest, PropertiesNormaliseOrNot) {
  BigNum n;
  n.SetTempValue(2500);
  EXPECT_EQ(n, BigNum(2.5, 1));
  // A negative unit is raised to 0.
  n.SetUnit(-4);
  EXPECT_EQ(n.Unit(), 0);
  // Setting the unit does not rescale the mantissa, so the value's worth changes while 2.5 stays.
  n.SetUnit(7);
  EXPECT_DOUBLE_EQ(n.TempValue(), 2.5);
  n.Clear();
  EXPECT_EQ(n, BigNum::Zero);
}

}  // namespace

namespace {

class BigNumJsonTest : public testsupport::WorldTest {};

TEST_F(BigNumJsonTest, SavedAsTempValueAndUnit) {
  // Whole mantissas are written with a decimal, as in 0.0, and the unit as an integer. The text is
  // compared exactly, so key order counts.
  const std::vector<std::pair<BigNum, std::string>> cases = {
      {{1.5, 2}, R"({"TempValue":1.5,"Unit":2})"},
      {{}, R"({"TempValue":0.0,"Unit":0})"},
      {{0.5, 0}, R"({"TempValue":0.5,"Unit":0})"},
      {{340.282347, 12}, R"({"TempValue":340.282347,"Unit":12})"},
  };
  for (const auto& [n, text] : cases) {
    EXPECT_EQ(sys::ToJsonString(n), text);
    EXPECT_EQ(sys::FromJsonString<BigNum>(text), n) << text;
  }
  EXPECT_THROW(sys::FromJsonString<BigNum>(R"({"TempValue":"x","Unit":1})"), sys::JsonError);
}

// A saved mantissa outside 1..1000 keeps its worth: it is normalised with its unit.
TEST_F(BigNumJsonTest, AnUnnormalisedSavedValueKeepsItsWorth) {
  struct Case {
    const char* text;
    double mantissa;
    int32_t unit;
  };
  for (const Case& c : std::vector<Case>{{R"({"TempValue":1000,"Unit":0})", 1.0, 1},
                                         {R"({"TempValue":2500,"Unit":1})", 2.5, 2},
                                         {R"({"TempValue":0.5,"Unit":1})", 500.0, 0},
                                         {R"({"Unit":0,"TempValue":1500})", 1.5, 1}}) {
    // The last row names the unit first, so normalising must not depend on the order of the keys.
    const BigNum n = sys::FromJsonString<BigNum>(c.text);
    EXPECT_DOUBLE_EQ(n.TempValue(), c.mantissa) << c.text;
    EXPECT_EQ(n.Unit(), c.unit) << c.text;
  }
}

}  // namespace
