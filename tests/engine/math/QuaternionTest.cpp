/*
 * Checks rotations and 4x4 transforms through their effect on vectors as well as through their
 * components. The quaternion tests go from angles to a rotation and back, and the matrix tests
 * build on the same Euler rotations to predict where a transformed point should land. Expected
 * directions fix the conventions: a turn of 90 degrees about up takes forward to right, and in a
 * product the rightmost factor acts first. Vector comparisons go through one helper that takes a
 * tolerance per component.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class QuaternionTest : public testsupport::WorldTest {};

::testing::AssertionResult Near(Vector3 a, Vector3 b, float tol = 1e-4f) {
  // Compares plain numbers, so 0 and 359.999 degrees count as far apart. A NaN component fails
  // because its comparison is false. Returning an AssertionResult lets EXPECT_TRUE print both
  // vectors.
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << a.ToString() << " vs " << b.ToString();
}

TEST_F(QuaternionTest, EulerAnglesRoundTrip) {
  // Every x lies in 0..90 or 270..360, short of the poles, and y and z are in 0..360. Only such
  // triples can come back unchanged; others return as an equivalent triple.
  const Vector3 cases[] = {{0, 0, 0},     {30, 0, 0},     {0, 45, 0},     {0, 0, 60},     {10, 20, 30},
                           {80, 200, 300}, {350, 10, 5},  {275, 359, 1},  {45, 135, 225}, {1, 0, 179}};
  for (const Vector3& e : cases) {
    SCOPED_TRACE(e.ToString());
    Vector3 back = Quaternion::Euler(e).eulerAngles();
    EXPECT_TRUE(Near(back, e, 2e-3f));
    EXPECT_GE(back.x, 0.0f);
    EXPECT_LT(back.y, 360.0f);
  }
}

TEST_F(QuaternionTest, EulerOutsideTheCanonicalRangeGivesTheSameRotation) {
  // (100, 0, 0) is also (80, 180, 180): eulerAngles answers x within [-90, 90] wrapped to 0..360.
  Quaternion q = Quaternion::Euler(100, 0, 0);
  Vector3 e = q.eulerAngles();
  EXPECT_TRUE(Near(e, {80, 180, 180}, 2e-3f));
  // The three numbers differ from the input, so the rotation itself is compared.
  EXPECT_TRUE(Quaternion::Euler(e) == q);
  EXPECT_TRUE(Near(Quaternion::Euler(-30, -90, 0).eulerAngles(), {330, 270, 0}, 2e-3f));
}

TEST_F(QuaternionTest, GimbalLockKeepsTheRotation) {
  for (float x : {90.0f, 270.0f}) {
    // With x at 90 or 270, the y and z turns share one axis and cannot be told apart. The result
    // puts the whole turn into y and sets z to 0: (90, 30, 20) is the same rotation as (90, 10,
    // 0), and (270, 30, 20) the same as (270, 50, 0).
    Quaternion q = Quaternion::Euler(x, 30, 20);
    Vector3 e = q.eulerAngles();
    SCOPED_TRACE(e.ToString());
    EXPECT_NEAR(e.x, x, 1e-2f);
    EXPECT_EQ(e.z, 0.0f);
    // The y and z angles cannot match the input here, so both rotations are applied to one vector.
    // Its components all differ, so swapped axes would show.
    EXPECT_TRUE(Near(Quaternion::Euler(e) * Vector3(1, 2, 3), q * Vector3(1, 2, 3), 1e-3f));
  }
}

TEST_F(QuaternionTest, EulerAppliesZThenXThenY) {
  // The rightmost factor reaches the vector first: 40 about z, then 30 about x, then 20 about y.
  // Reordering the product gives a different rotation.
  Quaternion composed = Quaternion::AngleAxis(20, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) *
                        Quaternion::AngleAxis(40, Vector3::forward);
  EXPECT_TRUE(composed == Quaternion::Euler(30, 20, 40));
}

TEST_F(QuaternionTest, RotatesVectors) {
  struct Case {
    Quaternion q;
    Vector3 in, out;
  };
  const Case cases[] = {
      {Quaternion::Euler(0, 90, 0), Vector3::forward, Vector3::right},
      {Quaternion::Euler(90, 0, 0), Vector3::forward, Vector3::down},
      {Quaternion::Euler(0, 0, 90), Vector3::right, Vector3::up},
      {Quaternion::AngleAxis(180, Vector3::up), {1, 2, 3}, {-1, 2, -3}},
      {Quaternion::AngleAxis(90, {0, 0, 5}), Vector3::right, Vector3::up},  // axis normalised
      {Quaternion::AngleAxis(45, Vector3::zero), {1, 2, 3}, {1, 2, 3}},     // zero axis: identity
      {Quaternion::identity, {4, 5, 6}, {4, 5, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.q.ToString());
    EXPECT_TRUE(Near(c.q * c.in, c.out));
    // Taking the expected output back through the inverse tests Inverse apart from any error in
    // the forward result.
    EXPECT_TRUE(Near(Quaternion::Inverse(c.q) * c.out, c.in));
  }
}

TEST_F(QuaternionTest, LookRotationPointsForwardAlongTheView) {
  // None of the slanted views has unit length, so the rotated forward vector is compared with the
  // normalized view.
  const Vector3 views[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {-3, 0.5f, 2}};
  for (const Vector3& view : views) {
    SCOPED_TRACE(view.ToString());
    Quaternion q = Quaternion::LookRotation(view);
    EXPECT_TRUE(Near(q * Vector3::forward, view.normalized()));
    EXPECT_NEAR((q * Vector3::right).y, 0.0f, 1e-5f);  // stays level
    EXPECT_GT((q * Vector3::up).y, 0.0f);
  }
  // A zero view has no direction to face, so it gives the identity.
  EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
  // Looking straight up: still a valid rotation with forward along the view.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
}

TEST_F(QuaternionTest, FromToAndInterpolation) {
  EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::right, Vector3::up) * Vector3::right, Vector3::up));
  // Opposite vectors have a zero cross product and so no unique axis. Any half turn that lands on
  // the target is accepted, which is why the mapped vector is checked and not the quaternion.
  EXPECT_TRUE(Near(Quaternion::FromToRotation(Vector3::right, Vector3::left) * Vector3::right, Vector3::left));
  Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
  EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 3.0f)), 90.0f, 1e-3f);  // clamped
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::SlerpUnclamped(a, b, 1.5f)), 135.0f, 1e-2f);
  // Halfway between two rotations, normalised linear blending agrees with spherical blending by
  // symmetry, so 45 is expected from both.
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, b, 0.5f)), 45.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 10.0f)), 10.0f, 1e-3f);
  // q and -q are the same rotation.
  Quaternion neg{-b.x, -b.y, -b.z, -b.w};
  // The dot product of these two is -1. Without ignoring its sign, 2 * acos(-1) would report 360
  // degrees.
  EXPECT_FLOAT_EQ(Quaternion::Angle(b, neg), 0.0f);
  EXPECT_TRUE(Quaternion::Normalize({0, 0, 0, 0}) == Quaternion::identity);
  float angle;
  Vector3 axis;
  Quaternion::AngleAxis(60, Vector3::up).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 60.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3::up));
}

TEST_F(QuaternionTest, TextForm) { EXPECT_EQ(Quaternion::identity.ToString(), "(0.00000, 0.00000, 0.00000, 1.00000)"); }

class MatrixTest : public testsupport::WorldTest {};

TEST_F(MatrixTest, TrsInverseUndoesTheTransform) {
  struct Case {
    Vector3 t;
    Vector3 euler;
    Vector3 s;
  };
  // The rows add one difficulty at a time: uneven scale, a pitch of 270, a uniform shrink and a
  // mirror on x.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},         {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
      {{-5, 0.5f, 8}, {10, 20, 30}, {2, 3, 4}},  {{100, -50, 0}, {270, 45, 180}, {0.5f, 0.5f, 0.5f}},
      {{0, 0, 0}, {0, 0, 0}, {-1, 1, 1}},
  };
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {3, -4, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t.ToString() + c.euler.ToString() + c.s.ToString());
    Matrix4x4 m = Matrix4x4::TRS(c.t, Quaternion::Euler(c.euler), c.s);
    Matrix4x4 inv = m.inverse();
    Matrix4x4 product = inv * m;
    for (int r = 0; r < 4; ++r)
      for (int col = 0; col < 4; ++col) EXPECT_NEAR(product(r, col), r == col ? 1.0f : 0.0f, 1e-4f);
    for (const Vector3& p : points) {
      // Predicts the point without a matrix, in the order TRS must follow: scale first, then
      // rotate, then translate.
      Vector3 expected = c.t + Quaternion::Euler(c.euler) * Vector3::Scale(p, c.s);
      EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-3f));
      // A TRS matrix leaves w at 1, so dividing by it changes nothing and both point methods must
      // agree.
      EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-3f));
      EXPECT_TRUE(Near(inv.MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p, 1e-3f));
    }
    // Rotation contributes a factor of 1 and translation none, so scale (2, 3, 4) gives 24 and the
    // mirrored row gives -1.
    EXPECT_NEAR(m.determinant(), c.s.x * c.s.y * c.s.z, 1e-3f);
  }
}

TEST_F(MatrixTest, LayoutIndexingAndHelpers) {
  Matrix4x4 m = Matrix4x4::Translate({7, 8, 9});
  EXPECT_EQ(m(0, 3), 7.0f);
  EXPECT_EQ(m.m13, 8.0f);
  // The flat index is column * 4 + row, so the z translation in row 2, column 3 is at 3 * 4 + 2 =
  // 14.
  EXPECT_EQ(m[14], 9.0f);  // index runs down the columns
  // The call operator returns a reference into the matrix, so this write must show up in the named
  // field and, after transposing, at the mirrored position.
  m(2, 1) = 5.0f;
  EXPECT_EQ(m.m21, 5.0f);
  EXPECT_EQ(m.transpose().m12, 5.0f);
  EXPECT_THROW(m(4, 0), std::out_of_range);
  EXPECT_THROW(m[16], std::out_of_range);
  // Directions ignore the translation column, unlike points.
  EXPECT_TRUE(Near(Matrix4x4::Translate({1, 2, 3}).MultiplyVector({1, 1, 1}), {1, 1, 1}));
  EXPECT_TRUE(Matrix4x4::identity.isIdentity());
  // Flattening y makes the determinant 0. No exception is raised, so a caller has to recognise the
  // zero matrix as the sign that no inverse exists.
  EXPECT_TRUE(Matrix4x4::Scale({1, 0, 1}).inverse() == Matrix4x4::zero);  // singular
  Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 2, 2});
  EXPECT_TRUE(Near(trs.lossyScale(), {2, 2, 2}));
  EXPECT_TRUE(trs.rotation() == Quaternion::Euler(10, 20, 30));
  EXPECT_TRUE(Near(trs.GetPosition(), {1, 2, 3}));
  // Perspective divide.
  Matrix4x4 p = Matrix4x4::identity;
  // Makes w equal to 2 for every point, so MultiplyPoint halves (2, 4, 6) to (1, 2, 3), while
  // MultiplyPoint3x4 leaves out the bottom row and keeps it.
  p.m33 = 2.0f;
  EXPECT_TRUE(Near(p.MultiplyPoint({2, 4, 6}), {1, 2, 3}));
  EXPECT_TRUE(Near(p.MultiplyPoint3x4({2, 4, 6}), {2, 4, 6}));
}

}  // namespace
}  // namespace engine
