// The 4 by 4 inverse against an established linear-algebra library's full-pivot LU (test build
// only).
#include <gtest/gtest.h>

#include <Eigen/LU>
#include <random>

#include "lib/math/matrices/Matrix4x4d.h"
#include "lib/math/matrices/MatrixFactory.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Core;

class MatrixInverseTest : public testsupport::WorldTest {
 protected:
  std::mt19937 rng{99};
  double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
};

// Compares by row and column through both accessors, so the storage order of either library does
// not matter.
void ExpectSame4x4(const MatrixD& m, const Eigen::MatrixXd& e, double tolerance) {
  for (int32_t r = 0; r < 4; ++r) {
    for (int32_t c = 0; c < 4; ++c) ASSERT_NEAR(m(r, c), e(r, c), tolerance) << r << "," << c;
  }
}

Matrix4x4d FromEigen(const Eigen::MatrixXd& e) {
  return Matrix4x4d(e(0, 0), e(0, 1), e(0, 2), e(0, 3), e(1, 0), e(1, 1), e(1, 2), e(1, 3), e(2, 0), e(2, 1), e(2, 2),
                    e(2, 3), e(3, 0), e(3, 1), e(3, 2), e(3, 3));
}

TEST_F(MatrixInverseTest, InverseMatchesAFullPivotLuInverse) {
  for (int round = 0; round < 300; ++round) {
    Eigen::MatrixXd e(4, 4);
    for (int r = 0; r < 4; ++r) {
      // Diagonal entries run from 3 to 5, while the other three in a row add up to at most 3 in
      // size.
      for (int c = 0; c < 4; ++c) e(r, c) = Uniform(-1, 1) + (r == c ? 4 : 0);  // well conditioned
    }
    Matrix4x4d m = FromEigen(e);
    auto inverse = m.Invert();
    Eigen::MatrixXd expected = e.fullPivLu().inverse();
    ExpectSame4x4(*inverse, expected, 1e-9);
    ASSERT_TRUE(*(m * *inverse) == *MatrixFactory::IdentityD(4));
  }
}

TEST_F(MatrixInverseTest, RankDeficientMatricesAreAlwaysSingular) {
  int integerCases = 0;
  for (int round = 0; round < 600; ++round) {
    // Rank and number kind repeat every six rounds, so each of the six pairings gets 100 of the
    // 600 rounds.
    int rank = 1 + round % 3;
    bool integers = round % 2 == 0;
    Eigen::MatrixXd e = Eigen::MatrixXd::Zero(4, 4);
    for (int k = 0; k < rank; ++k) {
      Eigen::VectorXd u(4), v(4);
      for (int i = 0; i < 4; ++i) {
        // Integers from -3 to 3 make the sums exact, at most 27 in size. The fractional rounds
        // leave rounding residue that Invert must still treat as singular. The cast comes before
        // the subtraction because rng() is unsigned and would wrap below 0.
        u(i) = integers ? static_cast<double>(static_cast<int>(rng() % 7) - 3) : Uniform(-2, 2);
        v(i) = integers ? static_cast<double>(static_cast<int>(rng() % 7) - 3) : Uniform(-2, 2);
      }
      // An outer product adds at most one to the rank, so three of them cannot reach 4.
      e += u * v.transpose();
    }
    ASSERT_LT(e.fullPivLu().rank(), 4);
    integerCases += integers;
    EXPECT_THROW(FromEigen(e).Invert(), sys::InvalidOperationException) << "round " << round;
  }
  // Guards the split above: if the choice of integers changed, the exact cases could shrink
  // unnoticed.
  EXPECT_EQ(integerCases, 300);
}

}  // namespace
