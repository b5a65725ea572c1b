/*
 * Exercises the behaviour that matrices share through their base types, using small matrices made
 * by MatrixFactory. TwoByThree supplies the usual non-square operand, so that mixed-up rows and
 * columns show. Elements flattens a result for exact comparison, and ArgumentError turns a thrown
 * argument error into text for the message tables. The tests cover element access, size checks,
 * aliased outputs, the concrete type of returned vectors and matrices, tolerant equality, rounding
 * to zero and text output.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "lib/math/matrices/Matrix3x3d.h"
#include "lib/math/matrices/MatrixFactory.h"
#include "lib/math/matrices/MatrixMxNd.h"
#include "lib/math/matrices/MatrixMxNf.h"
#include "lib/math/vectors/Vector2d.h"
#include "lib/math/vectors/Vector3d.h"
#include "lib/math/vectors/Vector4d.h"
#include "lib/math/vectors/VectorNd.h"
#include "lib/math/vectors/VectorNf.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Core;

class MatrixBaseTest : public testsupport::WorldTest {};

// The 2 by 3 matrix with rows (1, 2, 3) and (4, 5, 6).
std::unique_ptr<MatrixD> TwoByThree() { return MatrixFactory::Build(2, 3, std::vector<double>{1, 2, 3, 4, 5, 6}); }

// Reads through the flat indexer, so the list is in row-major order. Comparing such lists is
// exact, whereas the matrices' own == accepts small differences.
std::vector<double> Elements(const MatrixD& m) {
  std::vector<double> e;
  for (int32_t i = 0; i < m.Rows() * m.Columns(); ++i) e.push_back(m[i]);
  return e;
}

// Returns the message of an argument error, or a marker text if the call succeeds. The param
// string is written only when an error is caught, and exceptions of other kinds pass through to
// the test framework.
template <class F>
std::string ArgumentError(F&& call, std::string* param = nullptr) {
  try {
    call();
  } catch (const sys::ArgumentException& e) {
    if (param) *param = e.ParamName();
    return e.BaseMessage();
  }
  return "(no error)";
}

TEST_F(MatrixBaseTest, IndexersAddressRowMajorAndReportTheRowFirst) {
  auto m = TwoByThree();
  // Position 5 is row 1, column 2, since 1 * 3 + 2 = 5.
  EXPECT_EQ((*m)[5], 6);
  EXPECT_EQ((*m)(1, 2), 6);
  m->Set(4, 50);
  EXPECT_EQ((*m)(1, 1), 50);
  m->Set(0, 2, 30);
  EXPECT_EQ((*m)[2], 30);

  const std::string indexMessage = "The index must be between 0 (inclusive) and rows*columns = 6 (exclusive).";
  std::string param;
  EXPECT_EQ(ArgumentError([&] { (*m)[6]; }, &param), indexMessage);
  EXPECT_EQ(param, "index");
  EXPECT_EQ(ArgumentError([&] { (*m)[-1]; }), indexMessage);
  EXPECT_EQ(ArgumentError([&] { m->Set(6, 0); }), indexMessage);
  // Both indices are out of range here. The message names the row, so the row has to be checked
  // before the column.
  EXPECT_EQ(ArgumentError([&] { (*m)(2, 5); }, &param), "The row must be between 0 (inclusive) and 2 (exclusive).");
  EXPECT_EQ(param, "row");
  EXPECT_EQ(ArgumentError([&] { m->Set(0, -1, 0); }, &param), "The column must be between 0 (inclusive) and 3 (exclusive).");
  EXPECT_EQ(param, "column");
}

TEST_F(MatrixBaseTest, SizeMessagesTable) {
  auto a = TwoByThree();
  auto b = MatrixFactory::ZeroD(3, 2);
  auto out23 = MatrixFactory::ZeroD(2, 3);
  auto out32 = MatrixFactory::ZeroD(3, 2);
  auto out22 = MatrixFactory::ZeroD(2, 2);
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* param;
    const char* message;
  };
  // With a at 2x3 and b at 3x2, a and b cannot be added but can be multiplied into a 2x2 output.
  // The cases give exactly one argument a wrong size, so the expected text shows which check
  // fired. An empty param means the error carries no parameter name.
  const std::vector<Case> cases = {
      {"add", [&] { a->Add(*b); }, "other", "The other matrix has the wrong size (Size: 3x2, Required: 2x3"},
      {"operator -", [&] { *a - *b; }, "other", "The other matrix has the wrong size (Size: 3x2, Required: 2x3"},
      {"add output", [&] { a->Add(*out23, *out32); }, "output", "The output matrix has the wrong size (Size: 3x2, Required: 2x3"},
      {"multiply", [&] { a->Multiply(*out23); }, "",
       "The amount of columns of the left matrix mismatch the amount of rows of the right matrix. (left: 3, right: 2)"},
      {"multiply output", [&] { a->Multiply(*b, *out23); }, "output",
       "The output matrix has the wrong size (Size: 2x3, Required: 2x2"},
      {"negate output", [&] { a->Negate(*out32); }, "output", "The output matrix has the wrong size (Size: 3x2, Required: 2x3"},
      {"transpose output", [&] { a->Transpose(*out23); }, "", "The output matrix has the wrong size (Size: 2x3, Required: 3x2"},
      {"row vector", [&] { Vector3d(1, 1, 1) * *a; }, "right", "The dimension of the vector must match the amount of rows in the matrix."},
      {"column vector", [&] { *a * Vector2d(1, 1); }, "right",
       "The dimension of the vector must match the amount of columns in the matrix."},
  };
  for (const auto& c : cases) {
    // Starting from "?" keeps a call that throws nothing from matching a case that expects an
    // empty parameter name.
    std::string param = "?";
    EXPECT_EQ(ArgumentError(c.call, &param), c.message) << c.name;
    EXPECT_EQ(param, c.param) << c.name;
  }
  // A failed operation leaves the output alone.
  EXPECT_EQ(Elements(*out23), std::vector<double>(6, 0.0));
  a->Transpose(*out32);
  EXPECT_EQ(Elements(*out32), (std::vector<double>{1, 4, 2, 5, 3, 6}));
  // With matching sizes the same call must not throw.
  a->Multiply(*b, *out22);
}

TEST_F(MatrixBaseTest, OutputFormsMayReuseAnOperand) {
  auto a = TwoByThree();
  auto b = MatrixFactory::OneD(2, 3, 10);
  // The output is the left operand here and the right operand in the subtraction below.
  // Element-wise work allows this because a position is not needed again once it is written: 1 +
  // 10 = 11, and later -11 - 10 = -21.
  a->Add(*b, *a);
  EXPECT_EQ(Elements(*a), (std::vector<double>{11, 12, 13, 14, 15, 16}));
  a->Negate(*a);
  EXPECT_EQ(Elements(*a), (std::vector<double>{-11, -12, -13, -14, -15, -16}));
  a->Subtract(*b, *b);
  EXPECT_EQ(Elements(*b), (std::vector<double>{-21, -22, -23, -24, -25, -26}));

  // The product and the transpose read whole rows and columns: an aliased output still gets the
  // right result.
  auto square = MatrixFactory::Build(2, 2, std::vector<double>{1, 2, 3, 4});
  auto copy = square->Clone();
  // Row 0 is 1*1 + 2*3 = 7 and 1*2 + 2*4 = 10. Writing the 7 straight into the left operand would
  // turn the second sum into 7*2 + 2*4 = 22.
  square->Multiply(*copy, *square);
  EXPECT_EQ(Elements(*square), (std::vector<double>{7, 10, 15, 22}));
  auto other = MatrixFactory::Build(2, 2, std::vector<double>{1, 2, 3, 4});
  // Now the right operand is the output, which would spoil columns instead of rows if results were
  // written too early.
  copy->Multiply(*other, *other);
  EXPECT_EQ(Elements(*other), (std::vector<double>{7, 10, 15, 22}));
  auto sq = MatrixFactory::Build(2, 2, std::vector<double>{1, 2, 3, 4});
  sq->Transpose(*sq);
  EXPECT_EQ(Elements(*sq), (std::vector<double>{1, 3, 2, 4}));
}

TEST_F(MatrixBaseTest, VectorProductsAndTheirKinds) {
  auto m = TwoByThree();
  auto row = m->Row(0);
  // The vector type follows the length: 3 gives Vector3d and 2 gives Vector2d, while lengths 1 and
  // 5 further down give the general VectorNd.
  ASSERT_NE(dynamic_cast<Vector3d*>(row.get()), nullptr);
  EXPECT_TRUE(dynamic_cast<Vector3d&>(*row).Equals(Vector3d(1, 2, 3)));
  auto column = m->Column(0);
  ASSERT_NE(dynamic_cast<Vector2d*>(column.get()), nullptr);
  EXPECT_TRUE(dynamic_cast<Vector2d&>(*column).Equals(Vector2d(1, 4)));

  auto oneByFour = MatrixFactory::Build(1, 4, std::vector<double>{1, 1, 1, 1});
  auto single = *oneByFour * Vector4d(1, 2, 3, 4);
  ASSERT_NE(dynamic_cast<VectorNd*>(single.get()), nullptr);
  EXPECT_EQ(single->Dimension(), 1);
  // A 1x4 matrix times a vector of four has one element, 1 + 2 + 3 + 4 = 10.
  EXPECT_EQ((*single)[0], 10);

  // A vector on the left is a row with one entry per matrix row. The result has one entry per
  // column: 1 + 4, 2 + 5 and 3 + 6.
  auto left = Vector2d(1, 1) * *m;
  ASSERT_NE(dynamic_cast<Vector3d*>(left.get()), nullptr);
  EXPECT_TRUE(dynamic_cast<Vector3d&>(*left).Equals(Vector3d(5, 7, 9)));
  // A vector on the right picks columns 0 and 2 here, giving 1 + 3 = 4 and 4 + 6 = 10.
  auto right = *m * Vector3d(1, 0, 1);
  ASSERT_NE(dynamic_cast<Vector2d*>(right.get()), nullptr);
  EXPECT_TRUE(dynamic_cast<Vector2d&>(*right).Equals(Vector2d(4, 10)));

  auto five = MatrixFactory::ZeroD(2, 5);
  EXPECT_NE(dynamic_cast<VectorNd*>(five->Row(1).get()), nullptr);
  // Float matrices give the general VectorNf even for lengths 3 and 2, which have fixed types on
  // the double side.
  auto floats = MatrixFactory::ZeroF(2, 3);
  EXPECT_NE(dynamic_cast<VectorNf*>(floats->Row(0).get()), nullptr);
  EXPECT_NE(dynamic_cast<VectorNf*>(floats->Column(0).get()), nullptr);
}

TEST_F(MatrixBaseTest, TolerantEqualityAndExactHash) {
  auto a = TwoByThree();
  auto b = TwoByThree();
  // A difference of 5e-10 still counts as equal and 2e-9 does not, so the tolerance lies between
  // the two.
  b->Set(3, 4 + 5e-10);
  EXPECT_TRUE(*a == *b);
  b->Set(3, 4 + 2e-9);
  EXPECT_FALSE(*a == *b);
  EXPECT_TRUE(*a != *b);
  a->Set(0, std::nan(""));
  // NaN differs from itself, so comparing a matrix with itself must look at the elements and
  // cannot stop at equal addresses.
  EXPECT_FALSE(*a == *a);
  EXPECT_FALSE(MatrixD::AreEqual(a.get(), nullptr));
  // Two null pointers are not equal either, unlike the usual pointer rule.
  EXPECT_FALSE(MatrixD::AreEqual(nullptr, nullptr));
  EXPECT_FALSE(a->Equals(static_cast<const MatrixD*>(nullptr)));
  EXPECT_FALSE(*TwoByThree() == *MatrixFactory::ZeroD(3, 2));

  auto zeros = MatrixFactory::ZeroD(2, 2);
  auto negativeZeros = MatrixFactory::Build(2, 2, std::vector<double>{-0.0, 0, -0.0, -0.0});
  EXPECT_EQ(zeros->GetHashCode(), negativeZeros->GetHashCode());
  auto nearly = MatrixFactory::Build(2, 2, std::vector<double>{1e-12, 0, 0, 0});
  EXPECT_TRUE(*zeros == *nearly);
  // The hash is exact while == is tolerant, so equal matrices can have different hashes. A hash
  // container may therefore keep both of them as separate keys.
  EXPECT_NE(zeros->GetHashCode(), nearly->GetHashCode());

  // A float matrix never equals a double one, whatever the elements.
  auto f = TwoByThree()->ToMatrixF();
  EXPECT_FALSE(TwoByThree()->Equals(f.get()));
  // Small integers are exact in float, so after converting back to double the matrices match.
  EXPECT_TRUE(TwoByThree()->Equals(f->ToMatrixD().get()));
}

TEST_F(MatrixBaseTest, CoerceZeroDefaultsDifferByPrecision) {
  auto d = MatrixFactory::Build(1, 3, std::vector<double>{1e-300, -0.0, std::numeric_limits<double>::denorm_min()});
  // The double default clears the smallest denormal but keeps 1e-300. A negative zero loses its
  // sign.
  d->CoerceZero();
  EXPECT_EQ((*d)[0], 1e-300);
  EXPECT_FALSE(std::signbit((*d)[1]));
  EXPECT_EQ((*d)[2], 0);
  auto f = MatrixFactory::Build(1, 3, std::vector<float>{1e-6f, -5e-7f, 2e-6f});
  // The float default reaches far higher: 1e-6 is cleared and 2e-6 is kept. Negative values are
  // judged by magnitude, so -5e-7 goes too.
  f->CoerceZero();
  EXPECT_EQ((*f)[0], 0);
  EXPECT_EQ((*f)[1], 0);
  EXPECT_EQ((*f)[2], 2e-6f);
  d->CoerceZero(1e-299);
  EXPECT_EQ((*d)[0], 0);
  auto nan = MatrixFactory::Build(1, 2, std::vector<double>{std::nan(""), 0});
  nan->CoerceZero(1);
  // Comparisons with NaN are false, so it stays even with a threshold of 1.
  EXPECT_TRUE(std::isnan((*nan)[0]));
}

TEST_F(MatrixBaseTest, ToStringAlignsColumns) {
  auto m = MatrixFactory::Build(2, 2, std::vector<double>{1, 2.5, 1000, -3});
  // Columns are padded on the left to their widest entry, three characters in both cases here, so
  // "1" lines up under "1e3" and "-3" under "2.5".
  EXPECT_EQ(m->ToString(), "MatrixUtil 2x2 (Double)\n   1  2.5\n 1e3   -3");
  auto f = MatrixFactory::Build(1, 2, std::vector<float>{0.5f, 12345.0f});
  EXPECT_EQ(f->ToString(), "MatrixUtil 1x2 (Float)\n 0.5  1.2345e4");
}

TEST_F(MatrixBaseTest, ArithmeticAndConversions) {
  auto a = TwoByThree();
  EXPECT_EQ(Elements(*(*a + *a)), (std::vector<double>{2, 4, 6, 8, 10, 12}));
  EXPECT_EQ(Elements(*(-*a)), (std::vector<double>{-1, -2, -3, -4, -5, -6}));
  EXPECT_EQ(Elements(*(*a * 2.0)), Elements(*(2.0 * *a)));
  auto product = *a * *a->Transpose();
  // The product of a matrix and its transpose is symmetric: 1 + 4 + 9 = 14, 4 + 10 + 18 = 32 and
  // 16 + 25 + 36 = 77.
  EXPECT_EQ(Elements(*product), (std::vector<double>{14, 32, 32, 77}));
  // Scale changes the matrix itself, unlike the * operator above: the 2 at position 1 becomes 1.
  a->Scale(0.5);
  EXPECT_EQ((*a)[1], 1);
  // The product of two general 3 by 3 matrices is a fixed one.
  MatrixMxNd g(3, 3);
  EXPECT_NE(dynamic_cast<Matrix3x3d*>((g * g).get()), nullptr);
  // Clone also switches to the fixed type, so code must not rely on a copy having the same class
  // as its source.
  EXPECT_NE(dynamic_cast<Matrix3x3d*>(g.Clone().get()), nullptr);

  auto d = MatrixFactory::Build(1, 2, std::vector<double>{0.1, 1e300});
  auto f = d->ToMatrixF();
  EXPECT_EQ((*f)[0], 0.1f);
  // 1e300 is beyond the float range and becomes infinity; the conversion does not throw.
  EXPECT_EQ((*f)[1], std::numeric_limits<float>::infinity());
  // Widening keeps the rounded float value and does not bring back the double 0.1.
  EXPECT_EQ((*f->ToMatrixD())[0], static_cast<double>(0.1f));
}

}  // namespace
