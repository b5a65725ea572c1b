// The matrices against established linear-algebra libraries (test build only).
#include <gtest/gtest.h>

#include <Eigen/Dense>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/glm.hpp>
#include <memory>
#include <random>
#include <vector>

#include "lib/math/matrices/Matrix4x4d.h"
#include "lib/math/matrices/MatrixFactory.h"
#include "lib/math/vectors/VectorFactory.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Core;

// Supplies pairs of equal random matrices, one per library. The seed is fixed and the fixture is
// built anew for each test, so a test draws the same engine sequence however many others run
// before it.
class MatrixDifferentialTest : public testsupport::WorldTest {
 protected:
  std::mt19937 rng{2024};
  double Uniform(double lo = -10, double hi = 10) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
  // Gives 1 to 6, which covers sizes 3 and 4 with their fixed classes as well as general sizes.
  int32_t Size() { return 1 + static_cast<int32_t>(rng() % 6); }

  // Both matrices take the same drawn value. The list is filled row by row because the factory
  // expects row-major data, while Eigen stores dynamic matrices by column unless told otherwise.
  std::pair<std::unique_ptr<MatrixD>, Eigen::MatrixXd> Random(int32_t rows, int32_t columns) {
    Eigen::MatrixXd e(rows, columns);
    std::vector<double> data;
    for (int32_t r = 0; r < rows; ++r) {
      for (int32_t c = 0; c < columns; ++c) {
        e(r, c) = Uniform();
        data.push_back(e(r, c));
      }
    }
    return {MatrixFactory::Build(rows, columns, data), e};
  }
};

// The sizes are asserted first so that the loops stay inside both matrices. A failed ASSERT leaves
// only this helper, and the calling test goes on.
void ExpectSame(const MatrixD& m, const Eigen::MatrixXd& e, double tolerance) {
  ASSERT_EQ(m.Rows(), e.rows());
  ASSERT_EQ(m.Columns(), e.cols());
  for (int32_t r = 0; r < m.Rows(); ++r) {
    for (int32_t c = 0; c < m.Columns(); ++c) ASSERT_NEAR(m(r, c), e(r, c), tolerance) << r << "," << c;
  }
}

TEST_F(MatrixDifferentialTest, ElementWiseProductsAndTransposesMatchEigen) {
  for (int round = 0; round < 200; ++round) {
    int32_t rows = Size(), inner = Size(), columns = Size();
    auto [a, ea] = Random(rows, inner);
    auto [b, eb] = Random(rows, inner);
    auto [c, ec] = Random(inner, columns);
    // A tolerance of 0 is possible because a sum, difference or copy is one rounding at most, the
    // same in both libraries. Products add several terms, perhaps in another order, and need
    // 1e-11.
    ExpectSame(*(*a + *b), ea + eb, 0);
    ExpectSame(*(*a - *b), ea - eb, 0);
    ExpectSame(*a->Transpose(), ea.transpose(), 0);
    ExpectSame(*(*a * *c), ea * ec, 1e-11);

    std::vector<double> left(static_cast<size_t>(rows)), right(static_cast<size_t>(inner));
    Eigen::VectorXd el(rows), er(inner);
    // The chained assignment stores one draw in both vectors.
    for (int32_t i = 0; i < rows; ++i) el(i) = left[static_cast<size_t>(i)] = Uniform();
    for (int32_t i = 0; i < inner; ++i) er(i) = right[static_cast<size_t>(i)] = Uniform();
    auto rowProduct = *VectorFactory::Build(left) * *a;
    // Eigen vectors are columns, so el is transposed to act as the row on the left. That result
    // has inner entries, the column product below has rows entries.
    Eigen::RowVectorXd expectedRow = el.transpose() * ea;
    auto columnProduct = *a * *VectorFactory::Build(right);
    Eigen::VectorXd expectedColumn = ea * er;
    for (int32_t i = 0; i < inner; ++i) ASSERT_NEAR((*rowProduct)[i], expectedRow(i), 1e-11);
    for (int32_t i = 0; i < rows; ++i) ASSERT_NEAR((*columnProduct)[i], expectedColumn(i), 1e-11);
  }
}

// Elements are read by row and column, so Eigen's storage order does not matter.
Matrix4x4d FromEigen(const Eigen::Matrix4d& e) {
  return Matrix4x4d(e(0, 0), e(0, 1), e(0, 2), e(0, 3), e(1, 0), e(1, 1), e(1, 2), e(1, 3), e(2, 0), e(2, 1), e(2, 2),
                    e(2, 3), e(3, 0), e(3, 1), e(3, 2), e(3, 3));
}

TEST_F(MatrixDifferentialTest, InverseMatchesAFullPivotLuInverse) {
  for (int round = 0; round < 300; ++round) {
    Eigen::Matrix4d e;
    for (int r = 0; r < 4; ++r) {
      // The diagonal lies between 3 and 5 and the other three entries of a row are at most 1 in
      // size, which keeps the matrix well away from singular.
      for (int c = 0; c < 4; ++c) e(r, c) = Uniform(-1, 1) + (r == c ? 4 : 0);  // well conditioned
    }
    Matrix4x4d m = FromEigen(e);
    auto inverse = m.Invert();
    Eigen::Matrix4d expected = e.fullPivLu().inverse();
    ExpectSame(*inverse, expected, 1e-9);
    // Multiplying back checks the inverse without relying on Eigen.
    ASSERT_TRUE(*(m * *inverse) == *MatrixFactory::IdentityD(4));
  }
}

TEST_F(MatrixDifferentialTest, RankDeficientMatricesAreAlwaysSingular) {
  int integerCases = 0;
  for (int round = 0; round < 600; ++round) {
    // Ranks 1, 2 and 3 alternate against integer and real entries, so six rounds visit all
    // combinations and 600 rounds visit each 100 times.
    int rank = 1 + round % 3;
    bool integers = round % 2 == 0;
    Eigen::Matrix4d e = Eigen::Matrix4d::Zero();
    for (int k = 0; k < rank; ++k) {
      Eigen::Vector4d u, v;
      for (int i = 0; i < 4; ++i) {
        // The remainder 0 to 6 is unsigned and is cast before 3 is subtracted, since otherwise
        // small values would wrap round. Entries from -3 to 3 give exact sums, while real entries
        // leave rounding residue that must still count as singular.
        u(i) = integers ? static_cast<double>(static_cast<int>(rng() % 7) - 3) : Uniform(-2, 2);
        v(i) = integers ? static_cast<double>(static_cast<int>(rng() % 7) - 3) : Uniform(-2, 2);
      }
      // An outer product adds at most one to the rank, so three of them cannot reach rank 4.
      e += u * v.transpose();
    }
    ASSERT_LT(e.fullPivLu().rank(), 4);
    integerCases += integers;
    EXPECT_THROW(FromEigen(e).Invert(), sys::InvalidOperationException) << e;
  }
  EXPECT_EQ(integerCases, 300);
}

Vector3d D(const glm::dvec3& v) { return {v.x, v.y, v.z}; }

// A transform for row vectors is the transpose of the column-vector one: element (r, c) of ours
// is glm's column r, row c.
void ExpectTransposeOf(const Matrix4x4d& m, const glm::dmat4& g) {
  for (int r = 0; r < 4; ++r) {
    // The margin grows with the expected value: about 1e-12 near 0 and 1.01e-10 at 100.
    for (int c = 0; c < 4; ++c) ASSERT_NEAR(m.GetAt(r, c), g[r][c], 1e-12 * (1 + std::fabs(g[r][c]))) << r << "," << c;
  }
}

TEST_F(MatrixDifferentialTest, TransformsMatchGlm) {
  for (int round = 0; round < 200; ++round) {
    glm::dvec3 eye(Uniform(), Uniform(), Uniform()), target(Uniform(), Uniform(), Uniform()),
        up(Uniform(-1, 1), Uniform(-1, 1), Uniform(-1, 1));
    ExpectTransposeOf(Matrix4x4d::LookAt(D(eye), D(target), D(up)), glm::lookAtRH(eye, target, up));

    // The far plane is drawn relative to the near plane, so it is at least 1 behind it. The field
    // of view stays below pi.
    double fov = Uniform(0.2, 2.8), aspect = Uniform(0.3, 3), nearPlane = Uniform(0.01, 1), farPlane = nearPlane + Uniform(1, 100);
    ExpectTransposeOf(Matrix4x4d::Perspective(fov, aspect, nearPlane, farPlane),
                      glm::perspectiveRH_NO(fov, aspect, nearPlane, farPlane));

    // The two sides are drawn independently, so the window is usually off centre and the skew
    // terms are tested as well.
    double left = Uniform(-5, -0.5), right = Uniform(0.5, 5), bottom = Uniform(-5, -0.5), top = Uniform(0.5, 5);
    ExpectTransposeOf(Matrix4x4d::Frustum(left, right, bottom, top, nearPlane, farPlane),
                      glm::frustumRH_NO(left, right, bottom, top, nearPlane, farPlane));
    ExpectTransposeOf(Matrix4x4d::Orthographic(left, right, bottom, top, nearPlane, farPlane),
                      glm::orthoRH_NO(left, right, bottom, top, nearPlane, farPlane));
  }
}

}  // namespace
