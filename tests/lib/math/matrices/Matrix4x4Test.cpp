/*
 * Checks the double and float 4 by 4 matrices through transforms, camera and projection matrices,
 * inversion, equality, hashing and serialisation. Vectors stand to the left of the matrix as rows,
 * so a transform's axes are read from columns and a translation acts through w. Double results
 * mostly go through ExpectNear or the tolerant matrix comparison, while several float results are
 * compared exactly. Project adds the perspective divide that the projection tests need. Where the
 * two precisions behave differently, as for short axes or a parallel up vector, both behaviours
 * are pinned side by side.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "lib/math/matrices/Matrix4x4d.h"
#include "lib/math/matrices/Matrix4x4f.h"
#include "lib/math/matrices/MatrixFactory.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using namespace Stagio_Tools::Core;

class Matrix4x4Test : public testsupport::WorldTest {};

constexpr double kPi = std::numbers::pi;

// The tolerance is absolute and applies per component. The default of 1e-12 absorbs residues such
// as cos(pi/2), which is about 6e-17 in double arithmetic rather than 0.
void ExpectNear(const Vector4d& got, const Vector4d& expected, double tolerance = 1e-12) {
  for (int32_t i = 0; i < 4; ++i) EXPECT_NEAR(got[i], expected[i], tolerance) << i << " in " << got.ToString();
}

TEST_F(Matrix4x4Test, TranslationMovesPointsNotDirections) {
  auto t = Matrix4x4d::Translation({10, 20, 30});
  // With w = 1 the offset is added once, so x becomes 1 + 1 * 10 = 11. With w = 0 it is multiplied
  // away and the direction stays as it was.
  EXPECT_TRUE((Vector4d(1, 2, 3, 1) * t).Equals(Vector4d(11, 22, 33, 1)));
  EXPECT_TRUE((Vector4d(1, 2, 3, 0) * t).Equals(Vector4d(1, 2, 3, 0)));
  auto tf = Matrix4x4f::Translation({10, 20, 30});
  EXPECT_EQ(engine::Vector4(1, 2, 3, 1) * tf, engine::Vector4(11, 22, 33, 1));
}

TEST_F(Matrix4x4Test, AxisRotations) {
  // A positive quarter turn takes x to y, y to z and z to x, which fixes the sign of the sine
  // terms for row vectors.
  ExpectNear(Vector4d(1, 0, 0, 1) * Matrix4x4d::RotationZ(kPi / 2), {0, 1, 0, 1});
  ExpectNear(Vector4d(0, 1, 0, 1) * Matrix4x4d::RotationX(kPi / 2), {0, 0, 1, 1});
  ExpectNear(Vector4d(0, 0, 1, 1) * Matrix4x4d::RotationY(kPi / 2), {1, 0, 0, 1});
  for (double angle : {0.3, -1.2, 2.5}) {
    // The axes have lengths 2, 3 and 0.5, so agreement with the single-axis rotations requires the
    // axis to be normalised first.
    EXPECT_TRUE(Matrix4x4d::Rotation({0, 0, 2}, angle) == Matrix4x4d::RotationZ(angle)) << angle;
    EXPECT_TRUE(Matrix4x4d::Rotation({3, 0, 0}, angle) == Matrix4x4d::RotationX(angle)) << angle;
    EXPECT_TRUE(Matrix4x4d::Rotation({0, 0.5, 0}, angle) == Matrix4x4d::RotationY(angle)) << angle;
  }
  // Both sides are the same call, so the inequality can hold only when the element is NaN.
  EXPECT_TRUE(Matrix4x4d::Rotation(Vector3d::Zero, 1).X00() != Matrix4x4d::Rotation(Vector3d::Zero, 1).X00());  // NaN
  // The float twin normalises a short axis to zero: only the cosine is left on the diagonal.
  auto f = Matrix4x4f::Rotation({1e-6f, 0, 0}, 0.5f);
  // With a zero axis the terms built from axis components vanish, which leaves cos(0.5) on the
  // diagonal and 0 beside it.
  EXPECT_EQ(f.X00(), engine::Mathf::Cos(0.5f));
  EXPECT_EQ(f.X11(), engine::Mathf::Cos(0.5f));
  EXPECT_EQ(f.X01(), 0.0f);
  EXPECT_EQ(f.X33(), 1.0f);
}

TEST_F(Matrix4x4Test, LookAtAndItsFallbacks) {
  auto view = Matrix4x4d::LookAt({0, 0, 5}, Vector3d::Zero, {0, 1, 0});
  // The eye sits at z = 5 and looks at the origin, so the target lands 5 units down the negative z
  // axis and the eye itself at the view origin.
  ExpectNear(Vector4d(0, 0, 0, 1) * view, {0, 0, -5, 1});
  ExpectNear(Vector4d(0, 0, 5, 1) * view, {0, 0, 0, 1});

  // up along the view axis: x falls back to Left when up == z, else Right; y follows.
  auto equalUp = Matrix4x4d::LookAt({0, 0, 5}, Vector3d::Zero, {0, 0, 1});
  // Column 0 holds the view's x axis. Here z is (0, 0, 1) and x is (-1, 0, 0), so y = z cross x =
  // (0, -1, 0).
  EXPECT_TRUE(equalUp.Column0().Equals(Vector4d(-1, 0, 0, 0)));
  EXPECT_TRUE(equalUp.Column1().Equals(Vector4d(0, -1, 0, 0)));
  auto longUp = Matrix4x4d::LookAt({0, 0, 5}, Vector3d::Zero, {0, 0, 2});
  // An up of (0, 0, 2) is parallel to z but not equal to it, so the other fallback is taken and x
  // and y change sign.
  EXPECT_TRUE(longUp.Column0().Equals(Vector4d(1, 0, 0, 0)));
  EXPECT_TRUE(longUp.Column1().Equals(Vector4d(0, 1, 0, 0)));

  auto fview = Matrix4x4f::LookAt({0, 0, 5}, engine::Vector3::zero, {0, 1, 0});
  EXPECT_EQ(engine::Vector4(0, 0, 0, 1) * fview, engine::Vector4(0, 0, -5, 1));
  // The float twin's cross product of parallel vectors normalises to zero: no fallback.
  for (engine::Vector3 up : {engine::Vector3(0, 0, 1), engine::Vector3(0, 0, 2)}) {
    auto f = Matrix4x4f::LookAt({0, 0, 5}, engine::Vector3::zero, up);
    // These three elements form the x axis. It collapses to zero, while the z axis does not depend
    // on up and stays valid.
    EXPECT_EQ(f.X00(), 0.0f);
    EXPECT_EQ(f.X10(), 0.0f);
    EXPECT_EQ(f.X20(), 0.0f);
    EXPECT_EQ(f.X22(), 1.0f);
  }
}

// Multiplies as a row vector and divides by the clip W. A point whose W comes out as 0 has no
// finite result, so callers pass points in front of the eye.
Vector4d Project(const Vector4d& point, const Matrix4x4d& m) {
  Vector4d clip = point * m;
  return {clip.X / clip.W, clip.Y / clip.W, clip.Z / clip.W, 1};
}

TEST_F(Matrix4x4Test, Projections) {
  auto p = Matrix4x4d::Perspective(kPi / 2, 1, 1, 10);
  // Half of the 90 degree field has tangent 1, so at near distance 1 the point (1, 1, -1) is a
  // corner of the near plane. Near maps to z = -1 and far to z = 1.
  ExpectNear(Project({1, 1, -1, 1}, p), {1, 1, -1, 1});
  EXPECT_NEAR(Project({0, 0, -10, 1}, p).Z, 1, 1e-12);
  // These two elements make the clip W equal to -z: a point at z = -10 is divided by 10.
  EXPECT_EQ(p.X33(), 0);
  EXPECT_EQ(p.X23(), -1);
  auto o = Matrix4x4d::Orthographic(2, 2, 0, 1);
  // A width and height of 2 put the edges at 1 and -1. Depth runs from z = 0, mapped to -1, to z =
  // -1, mapped to 1.
  ExpectNear(Vector4d(1, 1, -1, 1) * o, {1, 1, 1, 1});
  ExpectNear(Vector4d(-1, -1, 0, 1) * o, {-1, -1, -1, 1});
  auto fr = Matrix4x4d::Frustum(-1, 3, -2, 2, 1, 5);
  // The window is off centre, from -1 to 3 and from -2 to 2, yet its upper right near corner must
  // still reach (1, 1, -1).
  ExpectNear(Project({3, 2, -1, 1}, fr), {1, 1, -1, 1});
  auto pf = Matrix4x4f::Perspective(static_cast<float>(kPi / 2), 1, 1, 10);
  EXPECT_NEAR(pf.X00(), 1.0f, 1e-6f);
}

TEST_F(Matrix4x4Test, IdentityAndScale) {
  auto i2 = Matrix4x4d::Identity(2);
  auto s2 = Matrix4x4d::Scale({2, 2, 2});
  // Identity(2) puts its value on the whole diagonal, w included, whereas a scale leaves w at 1 so
  // that points keep their weight.
  EXPECT_EQ(i2.X33(), 2);
  EXPECT_EQ(s2.X33(), 1);
  EXPECT_EQ(s2.X11(), 2);
  EXPECT_TRUE(Matrix4x4d::Identity() == *MatrixFactory::IdentityD(4));
  Matrix4x4d m = Matrix4x4d::Identity();
  m.Scale(3);
  EXPECT_EQ(m.X22(), 3);
  // Row and Column answer a bad index differently: Row(4) gives a zero vector, Column(-1) throws.
  EXPECT_EQ(m.Row(4).SqLength(), 0);
  EXPECT_THROW(m.Column(-1), sys::ArgumentOutOfRangeException);
}

TEST_F(Matrix4x4Test, InvertLeavesTheReceiverAndRefusesSingularMatrices) {
  auto t = Matrix4x4d::Translation({1, 2, 3});
  const Matrix4x4d before = t;
  auto inverse = t.Invert();
  EXPECT_TRUE(*inverse == Matrix4x4d::Translation({-1, -2, -3}));
  EXPECT_NE(dynamic_cast<Matrix4x4d*>(inverse.get()), nullptr);
  // The copy taken before the call shows that inversion works on its own storage and not in place.
  EXPECT_TRUE(t.Equals(&before));

  Matrix4x4d general(2, 1, 0, 3, -1, 4, 2, 0, 0.5, 0, 3, 1, 1, 1, 1, 5);
  auto gi = general.Invert();
  EXPECT_TRUE(*(general * *gi) == *MatrixFactory::IdentityD(4));

  // Singular matrices, the non-zero ones included, never come back as inverses.
  const std::vector<Matrix4x4d> singular = {
      Matrix4x4d(),
      Matrix4x4d(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0),
      Matrix4x4d(1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 0, 1, 5, 5, 5, 5),
      Matrix4x4d(1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
      Matrix4x4d(0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7),
      // The singularity test is absolute: a small-scaled invertible matrix counts as singular.
      Matrix4x4d::Identity(1e-10),
  };
  // The list runs through ranks 0, 3, 3, 1 and 2 before the small identity. Catching by hand lets
  // the message be checked too, and ADD_FAILURE, unlike FAIL, lets the remaining matrices run.
  for (const auto& m : singular) {
    try {
      m.Invert();
      ADD_FAILURE() << m.ToString();
    } catch (const sys::InvalidOperationException& e) {
      EXPECT_STREQ(e.what(), "Matrix is singular and cannot be inverted.");
    }
  }
  try {
    Matrix4x4f(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0).Invert();
    FAIL();
  } catch (const sys::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "MatrixUtil is singular and cannot be inverted.");
  }
  // For a scaled identity the cut-off therefore lies between 1e-10 and 1e-5.
  EXPECT_NO_THROW(Matrix4x4d::Identity(1e-5).Invert());
  auto fi = Matrix4x4f::Translation({1, 2, 3}).Invert();
  EXPECT_TRUE(*fi == Matrix4x4f::Translation({-1, -2, -3}));
}

TEST_F(Matrix4x4Test, EqualityHashAndConversions) {
  Matrix4x4d a = Matrix4x4d::RotationX(0.5);
  Matrix4x4d b = a;
  b.SetX31(1);
  EXPECT_TRUE(a != b);
  EXPECT_FALSE(a == b);
  Matrix4x4d c(9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1);
  Matrix4x4d d(8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 1);
  // Here the first fifteen elements differ and the last agrees, while above a single element
  // differed. One difference anywhere has to be enough.
  EXPECT_TRUE(c != d);
  // 0.0 and -0.0 compare equal but have different bits, so the hash must treat them as one value.
  EXPECT_EQ(Matrix4x4d().GetHashCode(), Matrix4x4d(-0.0, 0, 0, 0, 0, -0.0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -0.0).GetHashCode());
  auto f = static_cast<Matrix4x4f>(a);
  Matrix4x4d back = f;
  EXPECT_FALSE(back == a);  // rounded to float and back
  // Widening a float to double is exact, so narrowing it again gives back the same float matrix.
  EXPECT_TRUE(back.ToMatrixF()->Equals(&f));
  EXPECT_EQ((a * 2.0).X11(), a.X11() * 2);
  EXPECT_NE(dynamic_cast<Matrix4x4d*>(a.Multiply(2.0).get()), nullptr);
}

TEST_F(Matrix4x4Test, SerialisedFieldsRoundTripAndTheSizeIsChecked) {
  Matrix4x4d m = Matrix4x4d::RotationY(0.7) * Matrix4x4d::Translation({1e-300, -0.0, 3});
  sys::SerializationInfo info;
  m.GetObjectData(info, {});
  // Two sizes and sixteen elements make 18 entries, with x33 last at index 17.
  ASSERT_EQ(info.MemberCount(), 18);
  EXPECT_EQ(info.Entries()[17].name, "x33");
  Matrix4x4d back(info, {});
  // Equality cannot tell -0.0 from 0.0, so the signs are compared separately.
  for (int32_t i = 0; i < 16; ++i) EXPECT_EQ(std::signbit(back[i]), std::signbit(m[i])) << i;
  EXPECT_TRUE(back.Equals(&m));

  Matrix4x4f f = Matrix4x4f::RotationZ(0.25f);
  sys::SerializationInfo finfo;
  f.GetObjectData(finfo, {});
  EXPECT_TRUE(Matrix4x4f(finfo, {}) == f);
  sys::SerializationInfo threeByThree;
  threeByThree.AddValue("rows", 3);
  threeByThree.AddValue("columns", 3);
  EXPECT_THROW(Matrix4x4f(threeByThree, {}), sys::SerializationException);
}

TEST_F(Matrix4x4Test, FloatTwinThroughTheBase) {
  // Binding the temporary to a const reference keeps it alive for the whole test, while calls go
  // through the base type.
  const MatrixF& base = Matrix4x4f::Scale({1, 2, 3});
  auto row = base.Row(1);
  EXPECT_EQ(row->Dimension(), 4);
  EXPECT_EQ((*row)[1], 2.0f);
  auto product = base * base;
  EXPECT_EQ((*product)(2, 2), 9.0f);
  EXPECT_NE(dynamic_cast<Matrix4x4f*>(product.get()), nullptr);
  EXPECT_EQ(base.ToString(), "MatrixUtil 4x4 (Float)\n 1  0  0  0\n 0  2  0  0\n 0  0  3  0\n 0  0  0  1");
}

}  // namespace
