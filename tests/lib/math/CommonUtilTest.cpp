/*
 * Compares CommonUtil's helpers for equality, hashing, picking extremes, sorting, modulo and
 * number text with expected values obtained separately from them. Hashes are recomputed through
 * Fold and DoubleBits. The fixed-size sorts go through RunSort on values built by Tags: comparison
 * looks at the key alone, while the id keeps the starting index and so shows afterwards where an
 * element came from.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "lib/math/CommonUtil.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Core::CommonUtil;

class CommonUtilTest : public testsupport::WorldTest {};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The bound is an absolute difference and includes its end. Equal infinities need a path of their
// own, since inf - inf is NaN and fails any comparison with epsilon. That path also ignores a
// negative or NaN epsilon, whereas 1.0 against itself then counts as unequal.
TEST_F(CommonUtilTest, EqualsTable) {
  struct Case {
    double a, b, epsilon;  // epsilon 0: the default overload
    bool expected;
  };
  const std::vector<Case> doubles = {
      {1.0, 1.0 + 1e-9 / 2, 0, true},
      {0.0, 1e-9, 0, true},  // inclusive bound
      {0.0, 1.1e-9, 0, false},
      {1e20, 1e20 + 1e5, 0, false},  // absolute: large values get no extra room
      {kInf, kInf, 0, true},
      {-kInf, -kInf, 0, true},
      {kInf, -kInf, 0, false},
      {kInf, 1e300, 0, false},
      {kNaN, kNaN, 0, false},
      {kNaN, 1.0, 0, false},
      {1.0, 1.0, -1.0, false},  // negative epsilon: no finite pair is equal
      {1.0, 1.0, kNaN, false},
      {kInf, kInf, -1.0, true},
      {kInf, kInf, kNaN, true},
      {1.0, 1.5, 0.5, true},
  };
  for (const auto& c : doubles) {
    // Zero marks the two-argument overload, so a row cannot ask for an explicit epsilon of 0.
    bool got = c.epsilon == 0 ? CommonUtil::Equals(c.a, c.b) : CommonUtil::Equals(c.a, c.b, c.epsilon);
    EXPECT_EQ(got, c.expected) << c.a << " vs " << c.b << " eps " << c.epsilon;
  }
  EXPECT_TRUE(CommonUtil::Equals(1.0f, 1.0000009f));
  EXPECT_FALSE(CommonUtil::Equals(1.0f, 1.0000021f));
  EXPECT_TRUE(CommonUtil::Equals(std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(CommonUtil::Equals(std::nanf(""), std::nanf("")));
  EXPECT_FALSE(CommonUtil::Equals(2.0f, 2.0f, -1.0f));
}

// An independent fold: offset basis and prime as numbers, element hashes from the bit patterns.
int32_t Fold(const std::vector<uint32_t>& elementHashes) {
  // The product stays below 2^57, so 64 bits hold it before the mask cuts it to 32. Multiplication
  // precedes the XOR; the reverse order gives different hashes.
  uint64_t h = 2166136261u;
  for (uint32_t e : elementHashes) h = ((h * 16777619u) & 0xFFFFFFFFu) ^ e;
  return static_cast<int32_t>(static_cast<uint32_t>(h));
}
// XORs the two halves: 1.5 is stored as 0x3FF8000000000000, which gives 0x3FF80000. Nothing here
// normalises -0 or NaN, so expected values are not built from them.
uint32_t DoubleBits(double v) {
  uint64_t b;
  std::memcpy(&b, &v, 8);
  return static_cast<uint32_t>(b) ^ static_cast<uint32_t>(b >> 32);
}

TEST_F(CommonUtilTest, HashCodeFoldsElementHashes) {
  EXPECT_EQ(CommonUtil::HashCode(std::vector<double>{}), -2128831035);
  // A null pointer contributes the fixed hash 999983 instead of being skipped, so {nullptr} and {}
  // differ.
  EXPECT_EQ(CommonUtil::HashCode(std::vector<std::shared_ptr<int>>{nullptr}), Fold({999983}));
  EXPECT_EQ(CommonUtil::HashCode(1.5, -2.25), Fold({DoubleBits(1.5), DoubleBits(-2.25)}));
  EXPECT_EQ(CommonUtil::HashCode(1.5, -2.25), CommonUtil::HashCode(std::vector<double>{1.5, -2.25}));
  EXPECT_EQ(CommonUtil::HashCode(1.0, 2.0, 3.0, 4.0), Fold({DoubleBits(1), DoubleBits(2), DoubleBits(3), DoubleBits(4)}));
  // +0 and -0 hash alike; every NaN hashes as +infinity.
  EXPECT_EQ(CommonUtil::HashCode(0.0, 1.0), CommonUtil::HashCode(-0.0, 1.0));
  EXPECT_EQ(CommonUtil::HashCode(kNaN, 1.0), CommonUtil::HashCode(kInf, 1.0));
  EXPECT_EQ(CommonUtil::HashCode(-kNaN, 1.0), CommonUtil::HashCode(kInf, 1.0));
  float f = 3.5f;
  EXPECT_EQ(CommonUtil::HashCode(f, -0.0f), Fold({std::bit_cast<uint32_t>(f), 0}));
  EXPECT_EQ(CommonUtil::HashCode(std::nanf(""), 0.0f),
            Fold({std::bit_cast<uint32_t>(std::numeric_limits<float>::infinity()), 0}));
}

// On a tie the forms taking separate arguments return the last one, while the vector Max keeps the
// first element. The vector Min returns the second of two tied elements and also the second of
// three, so the choice among equals depends on the overload.
TEST_F(CommonUtilTest, MaxAndMinResolveTiesAsStated) {
  // Values equal by ordering but told apart by identity.
  struct Tagged {
    int key;
    int tag;
    int32_t CompareTo(const Tagged& o) const { return key < o.key ? -1 : (key > o.key ? 1 : 0); }
  };
  Tagged a{1, 1}, b{1, 2}, c{1, 3};
  EXPECT_EQ(CommonUtil::Max(a, b).tag, 2);
  EXPECT_EQ(CommonUtil::Min(a, b).tag, 2);
  EXPECT_EQ(CommonUtil::Max(a, b, c).tag, 3);
  EXPECT_EQ(CommonUtil::Max(std::vector<Tagged>{a, b}).tag, 1);
  EXPECT_EQ(CommonUtil::Min(std::vector<Tagged>{a, b}).tag, 2);
  EXPECT_EQ(CommonUtil::Min(std::vector<Tagged>{a, b, c}).tag, 2);
  EXPECT_EQ(CommonUtil::Max(std::vector<int>{3, 9, 2}), 9);
  EXPECT_EQ(CommonUtil::Min(std::vector<int>{3, 9, 2}), 2);
  EXPECT_EQ(CommonUtil::Min(std::vector<int>{5}), 5);

  try {
    CommonUtil::Max(std::vector<int>{});
    FAIL();
  } catch (const sys::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "values");
    EXPECT_EQ(e.BaseMessage(), "Values cannot be null or empty.");
  }
  auto one = std::make_shared<int>(1);
  try {
    CommonUtil::Min(std::vector<std::shared_ptr<int>>{one, nullptr});
    FAIL();
  } catch (const sys::ArgumentNullException& e) {
    EXPECT_EQ(e.ParamName(), "values");
    EXPECT_EQ(e.BaseMessage(), "All items must not be null.");
  }
}

struct Tag {
  int key;
  int id;
  int32_t CompareTo(const Tag& o) const { return key < o.key ? -1 : (key > o.key ? 1 : 0); }
};

std::vector<Tag> Tags(const std::vector<int>& keys) {
  std::vector<Tag> t;
  for (size_t i = 0; i < keys.size(); ++i) t.push_back({keys[i], static_cast<int>(i)});
  return t;
}

// The sorts change v in place through references to its elements. Sizes outside 2 to 5 match no
// case and leave v as it was.
void RunSort(std::vector<Tag>& v, bool descending) {
  switch (v.size()) {
    case 2: descending ? CommonUtil::SortDescending(v[0], v[1]) : CommonUtil::Sort(v[0], v[1]); break;
    case 3: descending ? CommonUtil::SortDescending(v[0], v[1], v[2]) : CommonUtil::Sort(v[0], v[1], v[2]); break;
    case 4:
      descending ? CommonUtil::SortDescending(v[0], v[1], v[2], v[3]) : CommonUtil::Sort(v[0], v[1], v[2], v[3]);
      break;
    case 5:
      descending ? CommonUtil::SortDescending(v[0], v[1], v[2], v[3], v[4])
                 : CommonUtil::Sort(v[0], v[1], v[2], v[3], v[4]);
      break;
  }
}

TEST_F(CommonUtilTest, SortingNetworksAgreeWithStdSortOnEveryArray) {
  for (int n = 2; n <= 5; ++n) {
    int total = 1;
    for (int i = 0; i < n; ++i) total *= 5;
    for (int code = 0; code < total; ++code) {
      std::vector<int> keys(n);
      // Reads code as a base-5 number, lowest digit first: with n = 2, code 7 gives keys {2, 1}.
      // Five key values let up to five elements be distinct, so each ordering and each pattern of
      // ties occurs.
      for (int i = 0, c = code; i < n; ++i, c /= 5) keys[i] = c % 5;
      for (bool descending : {false, true}) {
        auto v = Tags(keys);
        RunSort(v, descending);
        std::vector<int> expected = keys;
        std::sort(expected.begin(), expected.end());
        if (descending) std::reverse(expected.begin(), expected.end());
        std::vector<int> got;
        for (const auto& t : v) got.push_back(t.key);
        ASSERT_EQ(got, expected) << "code " << code << " n " << n;
      }
    }
  }
}

TEST_F(CommonUtilTest, SortingNetworksNeverSwapEqualValues) {
  for (int n = 2; n <= 5; ++n) {
    for (bool descending : {false, true}) {
      auto v = Tags(std::vector<int>(n, 2));
      RunSort(v, descending);
      for (int i = 0; i < n; ++i) EXPECT_EQ(v[i].id, i) << n;
    }
  }
  // (1, 1, 0): only the exchanges with the 0 move anything, so the two 1s keep their order.
  auto v = Tags({1, 1, 0});
  RunSort(v, false);
  // Ids 2, 1, 0 mean the 0 traded places with the first 1, which now stands behind the second. An
  // exchange of unequal keys can carry an element past its equal, so callers get no stable sort.
  EXPECT_EQ(v[0].id, 2);
  EXPECT_EQ(v[1].id, 1);
  EXPECT_EQ(v[2].id, 0);
}

TEST_F(CommonUtilTest, SwapAndRevert) {
  int a = 1, b = 2, c = 3, d = 4;
  CommonUtil::Revert(a, b, c, d);
  EXPECT_EQ((std::array<int, 4>{a, b, c, d}), (std::array<int, 4>{4, 3, 2, 1}));
  CommonUtil::Revert(a, b);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 4);
}

// The expected values follow one rule: take the C++ remainder and add m once if it is negative. So
// -7 mod 3 is -1 + 3 = 2, and -1 mod -3 is -1 - 3 = -4. A modulus of 0 returns x, INT_MIN mod -1
// is 0 although the native % overflows there, and -1 + INT_MIN wraps to INT_MAX.
TEST_F(CommonUtilTest, ModTable) {
  struct Case {
    int32_t x, m, expected;
  };
  const std::vector<Case> cases = {
      {-7, 3, 2}, {7, 3, 1}, {7, -3, 1}, {-1, -3, -4}, {5, 0, 5}, {INT_MIN, 0, INT_MIN}, {INT_MIN, -1, 0},
      {INT_MAX, -1, 0}, {0, 5, 0}, {-6, 3, 0}, {INT_MIN, 7, 5}, {-1, INT_MIN, INT_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(CommonUtil::Mod(c.x, c.m), c.expected) << c.x << " mod " << c.m;
}

// Integers keep their digits up to 999; from 1000 they shrink to one rounded digit and an
// exponent. Halves round away from zero: -2500 is -2.5e3 and becomes -3e3. Floating values keep at
// most four decimals, without trailing zeros.
TEST_F(CommonUtilTest, NumberStringTable) {
  EXPECT_EQ(CommonUtil::NumberString(999), "999");
  EXPECT_EQ(CommonUtil::NumberString(-999), "-999");
  EXPECT_EQ(CommonUtil::NumberString(1000), "1e3");
  EXPECT_EQ(CommonUtil::NumberString(15000), "2e4");
  EXPECT_EQ(CommonUtil::NumberString(-2500), "-3e3");
  EXPECT_EQ(CommonUtil::NumberString(INT_MIN), "-2e9");
  EXPECT_EQ(CommonUtil::NumberString(int64_t{123456789012}), "1e11");
  EXPECT_EQ(CommonUtil::NumberString(int64_t{-12}), "-12");
  EXPECT_EQ(CommonUtil::NumberString(3.14159), "3.1416");
  EXPECT_EQ(CommonUtil::NumberString(2.5), "2.5");
  EXPECT_EQ(CommonUtil::NumberString(0.00001), "0");
  EXPECT_EQ(CommonUtil::NumberString(1.23456e4), "1.2346e4");
  EXPECT_EQ(CommonUtil::NumberString(3.14159f), "3.1416");
  EXPECT_EQ(CommonUtil::NumberString(-1500.0f), "-1.5e3");
}

}  // namespace
