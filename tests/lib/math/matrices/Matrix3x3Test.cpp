/*
 * Tests the fixed 3x3 matrices in double and float, both directly and through their MatrixD base,
 * where the same call can behave differently. One constant matrix feeds the tests of access,
 * products and operators, whose results must keep the fixed type. Later tests set tolerant ==
 * apart from class-bound Equals, convert between the two precisions, and send matrices through
 * SerializationInfo and back.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "lib/math/matrices/Matrix3x3d.h"
#include "lib/math/matrices/Matrix3x3f.h"
#include "lib/math/matrices/MatrixFactory.h"
#include "lib/math/matrices/MatrixMxNd.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Core;

class Matrix3x3Test : public testsupport::WorldTest {};

// Entries run row by row, so the one at row r and column c is 3r + c + 1. Tests that change values
// work on a copy.
const Matrix3x3d kM(1, 2, 3, 4, 5, 6, 7, 8, 9);

TEST_F(Matrix3x3Test, RowsAndColumns) {
  EXPECT_TRUE(kM.Row(1).Equals(Vector3d(4, 5, 6)));
  EXPECT_TRUE(kM.Column(2).Equals(Vector3d(3, 6, 9)));
  // An index past the end reads as a zero vector, while a negative one throws.
  EXPECT_TRUE(kM.Row(3).Equals(Vector3d::Zero));
  EXPECT_TRUE(kM.Column(100).Equals(Vector3d::Zero));
  try {
    kM.Row(-1);
    FAIL();
  } catch (const sys::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "r");
    EXPECT_EQ(e.BaseMessage(), "The row index must be positive.");
  }
  try {
    kM.Column(-1);
    FAIL();
  } catch (const sys::ArgumentOutOfRangeException& e) {
    EXPECT_EQ(e.ParamName(), "c");
    EXPECT_EQ(e.BaseMessage(), "The column index must be positive.");
  }
  // Through the base, Row(-1) reads the fixed class's zeros while the indexer refuses the row.
  const MatrixD& base = kM;
  auto row = base.Row(-1);
  EXPECT_EQ((*row)[0], 0);
  EXPECT_EQ(row->Dimension(), 3);
  EXPECT_THROW(base(-1, 0), sys::ArgumentException);

  Matrix3x3d m;
  m.SetRow1(Vector3d(1, 2, 3));
  // The column is set after the row and overwrites their shared entry: X10 goes from 1 to 8, and
  // X12 keeps the row's 3.
  m.SetColumn0(Vector3d(7, 8, 9));
  EXPECT_EQ(m.X10(), 8);
  EXPECT_EQ(m.X12(), 3);
  EXPECT_THROW(m.SetAt(3, 0, 1), sys::ArgumentOutOfRangeException);
  EXPECT_THROW(m.SetAt(0, -1, 1), sys::ArgumentOutOfRangeException);
  // Reading outside the matrix gives 0, but writing there throws, as the two calls above show.
  EXPECT_EQ(m.GetAt(5, 5), 0);
}

TEST_F(Matrix3x3Test, VectorProducts) {
  // A vector on the left is a row and sums the columns, 1 + 4 + 7 = 12; on the right it is a
  // column and sums the rows, 1 + 2 + 3 = 6.
  EXPECT_TRUE((Vector3d(1, 1, 1) * kM).Equals(Vector3d(12, 15, 18)));
  EXPECT_TRUE((kM * Vector3d(1, 1, 1)).Equals(Vector3d(6, 15, 24)));
  EXPECT_TRUE((Vector3d(1, 0, 0) * kM).Equals(kM.Row0()));
  EXPECT_TRUE((kM * Vector3d(1, 0, 0)).Equals(kM.Column0()));
  Matrix3x3f f(1, 2, 3, 4, 5, 6, 7, 8, 9);
  EXPECT_EQ(engine::Vector3(1, 1, 1) * f, engine::Vector3(12, 15, 18));
  EXPECT_EQ(f * engine::Vector3(1, 1, 1), engine::Vector3(6, 15, 24));
}

TEST_F(Matrix3x3Test, BuildersAndOperatorsStayFixed) {
  Vector3d a(1, 2, 3), b(4, 5, 6), c(7, 8, 9);
  auto fromColumns = Matrix3x3d::FromColumns(a, b, c);
  EXPECT_TRUE(Matrix3x3d::FromRows(a, b, c) == *fromColumns.Transpose());
  EXPECT_TRUE(Matrix3x3d::FromRows(a, b, c) == kM);

  Matrix3x3d sum = kM + kM;
  EXPECT_EQ(sum.X22(), 18);
  Matrix3x3d product = kM * kM;
  // Row 0 times column 0: 1*1 + 2*4 + 3*7 = 30. X21 is 7*2 + 8*5 + 9*8 = 126.
  EXPECT_EQ(product.X00(), 30);
  EXPECT_EQ(product.X21(), 126);
  EXPECT_EQ((-kM).X01(), -2);
  EXPECT_EQ((kM - kM).X11(), 0);
  EXPECT_EQ((2.0 * kM).X12(), 12);
  // The result comes back through a pointer, so the cast confirms that the object behind it is
  // still the fixed class.
  EXPECT_NE(dynamic_cast<Matrix3x3d*>(kM.Multiply(2.0).get()), nullptr);
  EXPECT_NE(dynamic_cast<Matrix3x3d*>(kM.Clone().get()), nullptr);
  Matrix3x3d scaled = kM;
  scaled.Scale(-1);
  EXPECT_EQ(scaled.X20(), -7);
  // The general product through the base agrees with the fixed one.
  const MatrixD& base = kM;
  EXPECT_TRUE(*base.Multiply(base) == product);
}

TEST_F(Matrix3x3Test, EqualsHoldsOnlyWithinTheClass) {
  MatrixMxNd general(3, 3, std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9});
  const MatrixD& base = kM;
  EXPECT_TRUE(base == general);
  EXPECT_FALSE(kM.Equals(&general));
  EXPECT_TRUE(general.Equals(&kM));  // the general matrix takes any double matrix
  Matrix3x3d near = kM;
  // A difference of 5e-10 falls within the tolerance of both == and Equals; the 0.1 set further
  // down does not.
  near.SetX22(9 + 5e-10);
  EXPECT_TRUE(kM == near);
  EXPECT_TRUE(kM.Equals(&near));
  near.SetX00(1.1);
  EXPECT_TRUE(kM != near);
  // 0.0 and -0.0 compare equal, so their hash codes must match as well.
  EXPECT_EQ(Matrix3x3d().GetHashCode(), Matrix3x3d(-0.0, 0, 0, 0, -0.0, 0, 0, 0, -0.0).GetHashCode());
  Matrix3x3f f(1, 2, 3, 4, 5, 6, 7, 8, 9);
  EXPECT_FALSE(kM.Equals(&f));
  Matrix3x3d widened = f;
  EXPECT_TRUE(widened == kM);
  auto narrowed = static_cast<Matrix3x3f>(Matrix3x3d(0.1, 0, 0, 0, 0, 0, 0, 0, 1e300));
  EXPECT_EQ(narrowed.X00(), 0.1f);
  // 1e300 is beyond the float range and becomes infinity instead of raising an error.
  EXPECT_EQ(narrowed.X22(), std::numeric_limits<float>::infinity());
}

TEST_F(Matrix3x3Test, SerialisationIsBitExactAndChecksTheSize) {
  // Values that a lossy path would change: a negative zero, a subnormal, infinity, a repeating
  // fraction and NaN.
  Matrix3x3d m(0.1, -0.0, 1e-310, std::numeric_limits<double>::infinity(), 1.0 / 3, -2.5e300, 7, 8,
               std::nan(""));
  sys::SerializationInfo info;
  m.GetObjectData(info, {});
  // Two size entries come first, then the nine elements row by row, which puts x00 at index 2 and
  // x22 at index 10.
  ASSERT_EQ(info.MemberCount(), 11);
  EXPECT_EQ(info.Entries()[2].name, "x00");
  EXPECT_EQ(info.Entries()[10].name, "x22");
  Matrix3x3d back(info, {});
  for (int32_t r = 0; r < 3; ++r) {
    for (int32_t c = 0; c < 3; ++c) {
      // Comparing bits is needed because NaN differs from itself under ==, while 0.0 and -0.0
      // would pass as equal.
      EXPECT_EQ(std::bit_cast<uint64_t>(back.GetAt(r, c)), std::bit_cast<uint64_t>(m.GetAt(r, c))) << r << c;
    }
  }
  Matrix3x3f f(0.1f, 0, 0, 0, 0, 0, 0, 0, -0.0f);
  sys::SerializationInfo finfo;
  f.GetObjectData(finfo, {});
  EXPECT_EQ(Matrix3x3f(finfo, {}).X00(), 0.1f);
  // Stored floats are not widened on reading, so the double class refuses them.
  EXPECT_THROW(Matrix3x3d(finfo, {}), sys::InvalidCastException);

  sys::SerializationInfo wrongSize;
  wrongSize.AddValue("rows", 4);
  wrongSize.AddValue("columns", 4);
  EXPECT_THROW(Matrix3x3d(wrongSize, {}), sys::SerializationException);
}

}  // namespace
