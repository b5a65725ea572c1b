/*
 * Exercises vector arithmetic, bounds, mesh shape checks, numeric derivatives and off-screen
 * placement, with emphasis on wrapping integers, NaN, empty sets and inclusive limits. The mesh
 * test derives its variants from one CubeMesh, changing the corners, the winding or the
 * orientation in turn. The camera test recomputes its expected positions from the camera's own
 * rays and frustum planes, so it depends on no fixed screen size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Camera.h"
#include "engine/ui/GeometryUtility.h"
#include "lib/math/CameraUtil.h"
#include "lib/math/CubeMesh.h"
#include "lib/math/MeshUtil.h"
#include "lib/math/NumericsUtil.h"
#include "lib/math/VectorUtil.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;
using Stagio_Tools::Core::CameraUtil;
using Stagio_Tools::Core::MeshUtil;
using Stagio_Tools::Core::NumericsUtil;
using Stagio_Tools::Core::VectorUtil;

class UtilitiesTest : public testsupport::WorldTest {};

constexpr int32_t kMinInt = std::numeric_limits<int32_t>::min();
constexpr int32_t kMaxInt = std::numeric_limits<int32_t>::max();
constexpr float kFloatNaN = std::numeric_limits<float>::quiet_NaN();

TEST_F(UtilitiesTest, ComponentWiseVectors) {
  EXPECT_TRUE(VectorUtil::ClampComponents(Vector2(5, -5), Vector2(0, 0), Vector2(1, 1)).Equals({1, 0}));
  EXPECT_EQ(VectorUtil::AbsComponents(Vector2Int(-3, 4)), Vector2Int(3, 4));
  // The smallest int has no positive counterpart in 32 bits, so its absolute value stays negative.
  EXPECT_EQ(VectorUtil::AbsComponents(Vector3Int(kMinInt, -1, 0)), Vector3Int(kMinInt, 1, 0));
  EXPECT_TRUE(VectorUtil::AbsComponents(Vector4(-1, 2, -3, -0.0f)).Equals({1, 2, 3, 0}));
  EXPECT_FLOAT_EQ(VectorUtil::SqrDistance(Vector3Int(0, 0, 0), Vector3Int(1, 2, 2)), 9.0f);
  // The integer difference wraps before it is squared.
  EXPECT_FLOAT_EQ(VectorUtil::SqrDistance(Vector2Int(kMaxInt, 0), Vector2Int(-1, 0)), static_cast<float>(kMinInt) * static_cast<float>(kMinInt));
  EXPECT_FLOAT_EQ(VectorUtil::SqrDistance(Vector4(1, 1, 1, 1), Vector4(0, 0, 0, 0)), 4.0f);
  // 2147483647 * 2 wraps to -2 rather than saturating.
  EXPECT_EQ(VectorUtil::ScaleComponents(Vector3Int(kMaxInt, 2, 3), Vector3Int(2, 3, 4)), Vector3Int(-2, 6, 12));
  EXPECT_TRUE(VectorUtil::ScaleComponents(Vector2(2, 3), Vector2(0.5f, 2)).Equals({1, 6}));

  Vector3 withNaN(kFloatNaN, 1, 1);
  // Min and Max discard a NaN in the first operand and return the second operand's component,
  // whereas clamping lets it through. Clamping therefore cannot be used to clear NaN.
  EXPECT_EQ(VectorUtil::Min(withNaN, Vector3(0, 0, 0)).x, 0.0f);
  EXPECT_EQ(VectorUtil::Max(withNaN, Vector3(0, 0, 0)).x, 0.0f);
  EXPECT_TRUE(std::isnan(VectorUtil::ClampComponents(withNaN, Vector3(0, 0, 0), Vector3(1, 1, 1)).x));
  EXPECT_EQ(VectorUtil::Min(Vector3Int(1, 5, -2), Vector3Int(2, 3, -4)), Vector3Int(1, 3, -4));
  EXPECT_TRUE(VectorUtil::Max(Vector4(1, 5, -2, 0), Vector4(2, 3, -4, 1)).Equals({2, 5, -2, 1}));
  EXPECT_TRUE(VectorUtil::IsNaN(withNaN));
  EXPECT_TRUE(VectorUtil::IsNaN(VectorUtil::NaN2));
  EXPECT_FALSE(VectorUtil::IsNaN(VectorUtil::PosInf3));
  EXPECT_TRUE(VectorUtil::IsInAabb({1, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {1, 1, 1}));
  EXPECT_FALSE(VectorUtil::IsInAabb({1.01f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}, {1, 1, 1}));
  EXPECT_TRUE(VectorUtil::IsInSphere({0, 3, 0}, {0, 0, 0}, 3));
  // 0.1f is slightly larger than 0.1, so the expected value is the widened float; comparing with
  // the double literal 0.1 would fail.
  EXPECT_DOUBLE_EQ(VectorUtil::PreciseDistance({0, 0, 0}, {0.1f, 0, 0}), static_cast<double>(0.1f));
}

TEST_F(UtilitiesTest, BoundsOfPointSets) {
  engine::Bounds b = VectorUtil::Bounds(std::vector<Vector3>{{1, 2, 3}, {-1, 0, 5}});
  EXPECT_TRUE(b.center.Equals({0, 1, 4}));
  EXPECT_TRUE(b.extents.Equals({1, 1, 1}));
  b = VectorUtil::Bounds(std::vector<Vector3>{{1, 2, 3}});
  EXPECT_TRUE(b.center.Equals({1, 2, 3}));
  EXPECT_TRUE(b.extents.Equals({0, 0, 0}));
  // An empty set gives a zero box at the origin, the same as a set holding just the origin, so
  // callers that care must check for emptiness first.
  b = VectorUtil::Bounds(std::vector<Vector3>{});
  EXPECT_TRUE(b.center.Equals({0, 0, 0}) && b.extents.Equals({0, 0, 0}));

  engine::BoundsInt bi = VectorUtil::Bounds(std::vector<Vector3Int>{{1, 2, 3}, {-1, 0, 5}});
  // Integer bounds hold the lowest corner and max - min: x from -1 to 1 gives size 2, not the 3
  // integers covered. The float box above describes the same points by centre and half size.
  EXPECT_EQ(bi.position, Vector3Int(-1, 0, 3));
  EXPECT_EQ(bi.size, Vector3Int(2, 2, 2));
  EXPECT_EQ(VectorUtil::Bounds(std::vector<Vector3Int>{}).size, Vector3Int(0, 0, 0));

  auto [lo, hi] = VectorUtil::Bounds(std::vector<Vector2>{{1, -2}, {-3, 4}, {0, 0}});
  EXPECT_TRUE(lo.Equals({-3, -2}) && hi.Equals({1, 4}));
  auto [ilo, ihi] = VectorUtil::Bounds(std::vector<Vector2Int>{});
  EXPECT_EQ(ilo, Vector2Int(0, 0));
  EXPECT_EQ(ihi, Vector2Int(0, 0));
}

TEST_F(UtilitiesTest, MeshShapes) {
  std::vector<Vector3> v;
  std::vector<int32_t> t;
  testsupport::CubeMesh({2, -1, 5}, v, t);
  EXPECT_TRUE(MeshUtil::IsConvex(v, t));
  EXPECT_TRUE(MeshUtil::IsCuboid(v, t));
  // With no triangles there is no face to violate convexity, so the answer is true.
  EXPECT_TRUE(MeshUtil::IsConvex(v, std::vector<int32_t>{}));

  std::vector<Vector3> dented = v;
  dented[7] = dented[7] - Vector3(0.3f, 0.3f, 0.3f);
  EXPECT_FALSE(MeshUtil::IsConvex(dented, t));
  // The other seven corners still span the unit box, while moving this one inwards cuts the volume
  // from 1 to 0.85, so box and volume no longer agree.
  EXPECT_FALSE(MeshUtil::IsCuboid(dented, t));

  std::vector<int32_t> reversed(t.rbegin(), t.rend());
  // The reversed list winds the triangles inwards. IsConvex relies on outward winding and rejects
  // it; IsCuboid gives the same answer for both.
  EXPECT_FALSE(MeshUtil::IsConvex(v, reversed));
  EXPECT_TRUE(MeshUtil::IsCuboid(v, reversed));

  // A regular tetrahedron fills a third of its bounding box.
  std::vector<Vector3> tetra = {{1, 1, 1}, {1, -1, -1}, {-1, 1, -1}, {-1, -1, 1}};
  std::vector<int32_t> faces = {0, 1, 2, 0, 3, 1, 0, 2, 3, 1, 3, 2};
  EXPECT_FALSE(MeshUtil::IsCuboid(tetra, faces));
  EXPECT_TRUE(MeshUtil::IsConvex(tetra, faces));

  // The cube turned 45 degrees about z: its bounding box is twice its volume.
  std::vector<Vector3> turned;
  engine::Quaternion q = engine::Quaternion::Euler(0, 0, 45);
  for (Vector3 p : v) turned.push_back(q * p);
  EXPECT_FALSE(MeshUtil::IsCuboid(turned, t));
  // The box volume of 2 exceeds the cube's 1 by 1, which a tolerance of 1.01 just admits.
  EXPECT_TRUE(MeshUtil::IsCuboid(turned, t, 1.01f));
}

TEST_F(UtilitiesTest, ApproximateDerivative) {
  auto square = NumericsUtil::ApproximateDerivative(std::function<float(float)>([](float x) { return x * x; }));
  EXPECT_NEAR(square(1), 2.0f, 1e-4f);
  auto linear = NumericsUtil::ApproximateDerivative(std::function<double(double)>([](double x) { return 3 * x - 1; }));
  EXPECT_NEAR(linear(7), 3.0, 1e-9);
  std::vector<float> calls;
  // The returned function takes a central difference, sampling below x first. At x = 2 with step
  // 0.5 it evaluates 1.5 and 2.5 and divides by their distance of 1, so the third component is
  // 6.25 - 2.25 = 4. That is exact for a square, because the error terms on the two sides cancel.
  auto curve = NumericsUtil::ApproximateDerivative(
      std::function<Vector3(float)>([&](float x) {
        calls.push_back(x);
        return Vector3(x, 2 * x, x * x);
      }),
      0.5f);
  Vector3 d = curve(2);
  EXPECT_TRUE(d == Vector3(1, 2, 4));
  EXPECT_EQ(calls, (std::vector<float>{1.5f, 2.5f}));
  auto plane = NumericsUtil::ApproximateDerivative(std::function<Vector2(float)>([](float x) { return Vector2(-x, 4); }));
  EXPECT_TRUE(plane(0) == Vector2(-1, 0));
  auto four = NumericsUtil::ApproximateDerivative(std::function<Vector4(float)>([](float x) { return Vector4(x, x, x, x); }));
  EXPECT_TRUE(four(3) == Vector4(1, 1, 1, 1));
}

TEST_F(UtilitiesTest, PointOutsideFrustum) {
  auto* object = engine::GameObject::Create("camera");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->orthographic = false;
  auto planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);
  // Every plane faces the view's centre.
  Vector3 inside = camera->ScreenPointToRay({camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f, 0}).GetPoint(10);
  for (const auto& plane : planes) {
    EXPECT_GT(plane.GetDistanceToPoint(inside), 0.0f);
    EXPECT_NEAR(plane.normal.magnitude(), 1.0f, 1e-5f);
  }

  Vector3 size(2, 0, 0);
  auto place = [&](float h, float v) { return CameraUtil::GetPointOutsideFrustum(*camera, size, 10, h, v); };
  // Finds the unshifted point at depth 10. Fractions 0 and 1 map to the first and last pixel,
  // hence the - 1 on width and height.
  auto ray = [&](float h, float v) {
    return camera->ScreenPointToRay({h * (camera->pixelWidth() - 1), v * (camera->pixelHeight() - 1), 0}).GetPoint(10);
  };
  // Fractions outside 0 to 1 are clamped to the nearest screen edge.
  EXPECT_TRUE(place(-1, 2) == place(0, 1));
  // The normals point into the view, so subtracting them moves the point out. With size (2, 0, 0)
  // the shift is 1 along each normal: planes 0 and 2 apply at corner (0, 0), planes 1 and 3 at (1,
  // 1).
  EXPECT_TRUE(place(0, 0) == ray(0, 0) - (planes[0].normal + planes[2].normal));
  EXPECT_TRUE(place(1, 1) == ray(1, 1) - (planes[1].normal + planes[3].normal));
  // Pushed out through the left edge: outside the left plane.
  EXPECT_LT(planes[0].GetDistanceToPoint(place(0, 0.5f)), 0.0f);
}

}  // namespace
