/*
 * Evaluates the linear and polynomial interpolations at sample points, between them and outside
 * them, and compares the results with slower reference calculations written here. The linear form
 * sorts its samples, picks a segment and holds the end values; the polynomial forms pass one curve
 * through all the samples and continue beyond them. The references are a plain scan, the Lagrange
 * product and its expanded coefficients. The remaining tests cover empty input and the way Dispose
 * and destruction hand pooled lists back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "lib/collections/pooling/GlobalListPool.h"
#include "lib/math/interpolation/CubicHermiteInterpolation.h"
#include "lib/math/interpolation/LinearInterpolation.h"
#include "lib/math/interpolation/PolynomialInterpolation.h"
#include "lib/math/interpolation/PolynomialInterpolation2.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Core;
using Stagio_Tools::Pooling::GlobalListPool;
using engine::Vector2;

class InterpolationTest : public testsupport::WorldTest {};

TEST_F(InterpolationTest, LinearSortsHoldsTheEndsAndInterpolates) {
  LinearInterpolation lin({{0, 0}, {2, 4}, {1, 1}});
  // 1.5 lies halfway between (1,1) and (2,4) and gives 2.5; -3 and 7 take the end values 0 and 4.
  // NaN takes the value of the first sample.
  const std::vector<std::pair<float, float>> cases = {{0.5f, 0.5f}, {1.5f, 2.5f}, {-3, 0}, {7, 4},
                                                      {2, 4},       {0, 0},       {1, 1}, {std::nanf(""), 0}};
  for (auto [t, y] : cases) EXPECT_EQ(lin.Eval(t), y) << t;
  EXPECT_EQ(lin.Range().Min, 0);
  EXPECT_EQ(lin.Range().Max, 2);

  LinearInterpolation single({{3, 7}});
  for (float t : {-100.0f, 3.0f, 50.0f, std::nanf("")}) EXPECT_EQ(single.Eval(t), 7) << t;
  // Equal x values: the later sample after sorting starts the next segment.
  LinearInterpolation step({{0, 0}, {1, 1}, {1, 5}, {2, 5}});
  EXPECT_EQ(step.Eval(0.5f), 0.5f);
}

// The segment of a brute-force scan: the last sample whose x is not greater than t.
float ScanEval(std::vector<Vector2> p, float t) {
  // The samples arrive by value, so sorting them leaves the caller's order alone.
  std::sort(p.begin(), p.end(), [](Vector2 a, Vector2 b) { return a.x < b.x; });
  if (p.size() == 1 || t <= p.front().x) return p.front().y;
  // After these two returns t lies strictly between the first and last x, so the scan stops before
  // the last sample and p[i + 1] exists.
  if (t >= p.back().x) return p.back().y;
  size_t i = 0;
  for (size_t k = 0; k < p.size(); ++k) {
    // The last match wins, so with equal x values the next sample lies beyond t and the divisor
    // below is not zero.
    if (p[k].x <= t) i = k;
  }
  return p[i].y + (p[i + 1].y - p[i].y) * ((t - p[i].x) / (p[i + 1].x - p[i].x));
}

TEST_F(InterpolationTest, LinearMatchesASegmentScanOnRandomSamples) {
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> coord(-50, 50);
  for (int round = 0; round < 100; ++round) {
    // One to 30 samples, not zero, because the constructor refuses an empty set.
    std::vector<Vector2> samples(1 + rng() % 30);
    for (auto& s : samples) s = {coord(rng), coord(rng)};
    LinearInterpolation lin(samples);
    for (int k = 0; k < 50; ++k) {
      // The factor stretches t to -60 to 60 while samples stay within 50, so the held ends are hit
      // too.
      float t = coord(rng) * 1.2f;
      ASSERT_EQ(lin.Eval(t), ScanEval(samples, t)) << "round " << round << " t " << t;
    }
  }
}

TEST_F(InterpolationTest, PolynomialKindsThroughThreeSamples) {
  // The samples lie on y = x^2, so 0.5 gives 0.25. At 3 the polynomial runs on to 9, where the
  // linear form would hold 4.
  const std::vector<Vector2> p = {{0, 0}, {1, 1}, {2, 4}};
  PolynomialInterpolation bary(p);
  PolynomialInterpolation2 mono(p);
  for (const IInterpolation<float>* f : std::vector<const IInterpolation<float>*>{&bary, &mono}) {
    EXPECT_NEAR(f->Eval(0.5f), 0.25f, 1e-6f);
    EXPECT_NEAR(f->Eval(3.0f), 9.0f, 1e-5f);
    // At a sample's own x the stored value must come back exactly; a formula dividing by t - x
    // needs a separate case here.
    EXPECT_EQ(f->Eval(1.0f), 1.0f);
  }
  PolynomialInterpolation2 line({{0, 1}, {1, 2}});
  EXPECT_EQ(line.Coefficients(), (std::vector<float>{1, 1}));
  PolynomialInterpolation2 one({{4, 9}});
  EXPECT_EQ(one.Eval(-3), 9);
  PolynomialInterpolation oneBary({{4, 9}});
  EXPECT_EQ(oneBary.Eval(-3), 9);
}

// An independent evaluation: the Lagrange product form in double precision.
double Lagrange(const std::vector<Vector2>& p, double t) {
  // Each term equals its sample's y at that sample's x and 0 at the others. The x values must
  // differ, or the divisor becomes zero.
  double sum = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    double term = p[i].y;
    for (size_t j = 0; j < p.size(); ++j) {
      if (j != i) term *= (t - p[j].x) / (static_cast<double>(p[i].x) - p[j].x);
    }
    sum += term;
  }
  return sum;
}

TEST_F(InterpolationTest, PolynomialKindsAgreeWithTheProductForm) {
  std::mt19937 rng(11);
  // Jitter of 0.2 around whole numbers keeps neighbouring x values about 0.6 or more apart, so the
  // reference does not divide by tiny differences.
  std::uniform_real_distribution<float> jitter(-0.2f, 0.2f), value(-2, 2);
  for (int round = 0; round < 200; ++round) {
    size_t n = 1 + rng() % 8;
    std::vector<Vector2> p;
    for (size_t i = 0; i < n; ++i) p.push_back({static_cast<float>(i) + jitter(rng), value(rng)});
    // Neither form may depend on the order of its samples.
    std::shuffle(p.begin(), p.end(), rng);
    PolynomialInterpolation bary(p);
    PolynomialInterpolation2 mono(p);
    for (int k = 0; k < 10; ++k) {
      // t runs from -0.5 to n - 0.5, about half a step beyond the samples on either side.
      float t = -0.5f + static_cast<float>(n) * (k / 9.0f);
      double expected = Lagrange(p, t);
      ASSERT_NEAR(bary.Eval(t), expected, 1e-3 * std::max(1.0, std::fabs(expected)))
          << "round " << round << " n " << n << " t " << t;
      // The sum of powers cancels: float tolerance relative to the size of its terms.
      double terms = 0, power = 1;
      auto c = mono.Coefficients();
      // The highest power comes first, so the loop walks back from the constant while the power
      // grows. Coefficients 1, -2, 3 at t = 2 add up to 3 + 4 + 4 = 11, although the polynomial
      // itself is 3.
      for (size_t k = c.size(); k-- > 0; power *= std::fabs(t)) terms += std::fabs(c[k]) * power;
      ASSERT_NEAR(mono.Eval(t), expected, 1e-5 * std::max(1.0, terms)) << "round " << round << " n " << n << " t " << t;
    }
  }
}

// The coefficients in double precision: the Lagrange form multiplied out.
std::vector<double> ExpandedCoefficients(const std::vector<Vector2>& p) {
  size_t n = p.size();
  std::vector<double> c(n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    std::vector<double> poly = {1.0};  // highest power first
    double w = 1;
    for (size_t j = 0; j < n; ++j) {
      if (j == i) continue;
      w *= static_cast<double>(p[i].x) - p[j].x;
      poly.push_back(0.0);
      // Multiplies the polynomial by (x - p[j].x): the appended 0 raises the powers, then each
      // coefficient loses p[j].x times the one before it. Going backwards keeps that earlier
      // coefficient unchanged until it is used. With roots 2 and 3, {1} becomes {1, -2} and then
      // {1, -5, 6}.
      for (size_t k = poly.size() - 1; k >= 1; --k) poly[k] -= poly[k - 1] * p[j].x;
    }
    // w is the product of the x differences, so this adds the sample's Lagrange term, scaled to
    // reach its y at its own x.
    for (size_t k = 0; k < n; ++k) c[k] += p[i].y / w * poly[k];
  }
  return c;
}

TEST_F(InterpolationTest, ManySamplesTakeTheRecurrence) {
  // Above the subset limit (30 samples would take about 1.6e10 products by subsets): the same
  // coefficients as the expansion, within float tolerance of the largest term.
  std::vector<Vector2> p;
  // This makes the limit plus 5 samples, spaced 1 apart from x = -10, with y cycling through -1, 0
  // and 1. Deriving the count from the constant keeps the test above the limit if that changes.
  for (int i = 0; i <= PolynomialInterpolation2::SubsetSampleLimit + 4; ++i) p.push_back({i - 10.0f, (i % 3) - 1.0f});
  PolynomialInterpolation2 mono(p);
  auto got = mono.Coefficients();
  auto expected = ExpandedCoefficients(p);
  // Small coefficients are left over from large terms that cancel, so the error is measured
  // against the largest coefficient and not against each one.
  double largest = 0;
  for (double e : expected) largest = std::max(largest, std::fabs(e));
  ASSERT_EQ(got.size(), expected.size());
  for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], expected[k], 1e-4 * largest) << k;
}

TEST_F(InterpolationTest, SubsetProductSumsMatchABruteForceSum) {
  // The recurrence and the subset visit agree below the limit.
  std::vector<float> values = {0.5f, -1.25f, 2.0f, 3.5f, -0.75f};
  for (int32_t k = 1; k <= 5; ++k) {
    double e = 0;
    for (int mask = 0; mask < 32; ++mask) {
      // A mask stands for one choice among the five values, and those with k bits set are the
      // subsets of size k. For k = 1 the sum is 4; for k = 5 one product remains, 3.28125.
      if (__builtin_popcount(mask) != k) continue;
      double prod = 1;
      for (int b = 0; b < 5; ++b) {
        if (mask & (1 << b)) prod *= values[b];
      }
      e += prod;
    }
    EXPECT_NEAR(PolynomialInterpolation2::GetNProductSum(values, k), e, 1e-5) << k;
  }
}

TEST_F(InterpolationTest, EmptySamplesAreRefused) {
  const std::vector<Vector2> none;
  try {
    LinearInterpolation bad(none);
    FAIL();
  } catch (const sys::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "dataPoints");
    EXPECT_EQ(e.BaseMessage(), "At least one data point is required.");
  }
  for (auto make : {+[](const std::vector<Vector2>& d) { PolynomialInterpolation x(d); },
                    +[](const std::vector<Vector2>& d) { PolynomialInterpolation2 x(d); }}) {
    try {
      make(none);
      FAIL();
    } catch (const sys::ArgumentException& e) {
      EXPECT_EQ(e.BaseMessage(), "At least one data point is required for a polynomial interpolation.");
    }
  }
  CubicHermiteInterpolation hermite;
  EXPECT_THROW(hermite.Eval(0), sys::NotImplementedException);
  EXPECT_THROW(hermite.Eval(1), sys::NotImplementedException);
}

TEST_F(InterpolationTest, DisposeReturnsTheListsAndLaterEvalsFail) {
  const std::vector<Vector2> p = {{0, 0}, {1, 1}};
  LinearInterpolation lin(p);
  PolynomialInterpolation bary(p);
  PolynomialInterpolation2 mono(p);
  auto idle = [] {
    return std::vector<size_t>{GlobalListPool<Vector2>::Pool().IdleLists().size(),
                               GlobalListPool<engine::Vector3>::Pool().IdleLists().size(),
                               GlobalListPool<float>::Pool().IdleLists().size()};
  };
  // Counted after construction, while the three objects still hold their lists, so that each pool
  // gains exactly one on disposal.
  auto before = idle();
  lin.Dispose();
  bary.Dispose();
  mono.Dispose();
  auto after = idle();
  EXPECT_EQ(after[0], before[0] + 1);
  EXPECT_EQ(after[1], before[1] + 1);
  EXPECT_EQ(after[2], before[2] + 1);
  // A second Dispose must not return the list again, or the pool could hand one list to two
  // owners.
  lin.Dispose();  // harmless
  mono.Dispose();
  EXPECT_EQ(idle(), after);

  try {
    lin.Eval(0);
    FAIL();
  } catch (const sys::ObjectDisposedException& e) {
    // The linear form's text arrives as the object name, whereas the polynomial forms below leave
    // the name empty and carry the text as the message. Code that reads one of the two has to know
    // which.
    EXPECT_EQ(e.ObjectName(), "The linear interpolation has already been disposed.");
  }
  for (const IInterpolation<float>* f : std::vector<const IInterpolation<float>*>{&bary, &mono}) {
    try {
      f->Eval(0);
      FAIL();
    } catch (const sys::ObjectDisposedException& e) {
      EXPECT_EQ(e.ObjectName(), "");
      EXPECT_STREQ(e.what(), "The polynomial interpolation container cannot be used after being disposed.");
    }
  }
}

TEST_F(InterpolationTest, DestructionGivesTheListBack) {
  {
    LinearInterpolation lin({{0, 0}, {1, 1}});
  }
  // The count is absolute, not a difference, so several idle lists left over from earlier tests
  // would break it.
  EXPECT_EQ(GlobalListPool<Vector2>::Pool().IdleLists().size(), 1u);
}

}  // namespace
