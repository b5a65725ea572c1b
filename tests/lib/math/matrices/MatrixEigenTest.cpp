// The matrices against an established linear-algebra library (test build only). Only the
// dynamic-size types are used, which keeps this unit quick to compile.
#include <gtest/gtest.h>

#include <Eigen/Core>
#include <memory>
#include <random>
#include <vector>

#include "lib/math/matrices/MatrixFactory.h"
#include "lib/math/vectors/VectorFactory.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Core;

// The engine is seeded with a constant and belongs to the fixture object, so a failing round comes
// up again on the next run.
class MatrixEigenTest : public testsupport::WorldTest {
 protected:
  std::mt19937 rng{2024};
  double Uniform(double lo = -10, double hi = 10) { return std::uniform_real_distribution<double>(lo, hi)(rng); }
  int32_t Size() { return 1 + static_cast<int32_t>(rng() % 6); }

  // Draws an element once and gives it to both matrices, so later differences come from the
  // operations and not from the input.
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

// Compares by row and column, which makes the storage order of either library irrelevant.
void ExpectSame(const MatrixD& m, const Eigen::MatrixXd& e, double tolerance) {
  ASSERT_EQ(m.Rows(), e.rows());
  ASSERT_EQ(m.Columns(), e.cols());
  for (int32_t r = 0; r < m.Rows(); ++r) {
    for (int32_t c = 0; c < m.Columns(); ++c) ASSERT_NEAR(m(r, c), e(r, c), tolerance) << r << "," << c;
  }
}

TEST_F(MatrixEigenTest, ElementWiseProductsAndTransposesMatchEigen) {
  for (int round = 0; round < 200; ++round) {
    // Sharing inner between a and c makes the product valid: for sizes 2, 3 and 4, a is 2x3, c is
    // 3x4 and the result is 2x4.
    int32_t rows = Size(), inner = Size(), columns = Size();
    auto [a, ea] = Random(rows, inner);
    auto [b, eb] = Random(rows, inner);
    auto [c, ec] = Random(inner, columns);
    // Single additions and subtractions round alike in both libraries, so no difference is
    // allowed.
    ExpectSame(*(*a + *b), ea + eb, 0);
    ExpectSame(*(*a - *b), ea - eb, 0);
    ExpectSame(*a->Transpose(), ea.transpose(), 0);
    // An element sums up to six products of at most 100 each, so rounding may differ slightly.
    ExpectSame(*(*a * *c), ea * ec, 1e-11);

    std::vector<double> left(static_cast<size_t>(rows)), right(static_cast<size_t>(inner));
    Eigen::VectorXd el(rows), er(inner);
    for (int32_t i = 0; i < rows; ++i) el(i) = left[static_cast<size_t>(i)] = Uniform();
    for (int32_t i = 0; i < inner; ++i) er(i) = right[static_cast<size_t>(i)] = Uniform();
    // The row product needs a vector of length rows and gives inner entries; the column product
    // does the reverse.
    auto rowProduct = *VectorFactory::Build(left) * *a;
    Eigen::RowVectorXd expectedRow = el.transpose() * ea;
    auto columnProduct = *a * *VectorFactory::Build(right);
    Eigen::VectorXd expectedColumn = ea * er;
    for (int32_t i = 0; i < inner; ++i) ASSERT_NEAR((*rowProduct)[i], expectedRow(i), 1e-11);
    for (int32_t i = 0; i < rows; ++i) ASSERT_NEAR((*columnProduct)[i], expectedColumn(i), 1e-11);
  }
}

}  // namespace
