#pragma once
// Stateless geometry on the engine's float 3-vectors, in single precision unless stated.
// Degenerate input (a zero-length line, a zero normal) gives NaN, false, an absent value or a
// root count of 0 or -1, never an error; the solvers write NaN where no root exists.
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
}

namespace Stagio_Tools::Core {

class Math3D {
 public:
  using Vector3 = engine::Vector3;
  // A polyline point: its position and a companion vector interpolated alongside.
  using PolylinePoint = std::pair<Vector3, Vector3>;

  // --- lines ---
  // Parameter of p's foot on the line through a and b, in units of b - a (unbounded).
  static float RelativeClosestPositionToLine(Vector3 p, Vector3 a, Vector3 b);
  // The parameter clamped to [0, 1]; a segment whose ends coincide gives its start.
  static Vector3 ClosestPointOnLineSegment(Vector3 p, Vector3 start, Vector3 end);
  static Vector3 ClosestPointOnLine(Vector3 p, Vector3 a, Vector3 b);
  static Vector3 ClosestPointOnRay(Vector3 p, Vector3 start, Vector3 direction);

  // --- boxes and spheres ---
  static Vector3 ClosestPointInAabb(Vector3 p, Vector3 min, Vector3 max);
  // Per axis the bound farther from p; ties take max.
  static Vector3 FurthestPositionInAabb(Vector3 p, Vector3 min, Vector3 max);
  static Vector3 ClosestPointInSphere(Vector3 p, Vector3 center, float radius);
  static bool IsPointInSphere(Vector3 itemPosition, Vector3 center, float radius);
  // Touching spheres do not intersect.
  static bool IsIntersectingSphereSphere(Vector3 c0, float r0, Vector3 c1, float r1);
  static float SphereSegmentVolume(float radius, float height);
  static float SphereSegmentVolumeClamped(float radius, float height);
  // Angles in degrees; an x of exactly 0 is taken as the smallest positive float.
  static void CartesianToSpherical(Vector3 v, float& azimuth, float& elevation, float& radius);
  static Vector3 SphericalToCartesian(float azimuth, float elevation);

  // --- triangles and meshes ---
  // cross(p1 - p0, p2 - p1), normalised by the engine's rule.
  static Vector3 TriangleNormal(Vector3 p0, Vector3 p1, Vector3 p2);
  // Degrees: the plain angle when the corner turns counter-clockwise about `normal`, else 360
  // minus it (straight 180, spike 0).
  static float InnerAngle(Vector3 prev, Vector3 current, Vector3 next, Vector3 normal);
  static Vector3 PointToBarycentric(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 point);
  static float TriangleArea(Vector3 p0, Vector3 p1, Vector3 p2);
  static Vector3 TriangleCenter(Vector3 p0, Vector3 p1, Vector3 p2);
  // The edge p0-p1 counts as outside, the other two edges as inside.
  static bool IsPointInTriangle(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 point);
  static float QuadrilateralArea(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3);
  // Of the tetrahedron of the origin and the three points.
  static float SignedVolumeOfTetrahedron(Vector3 p1, Vector3 p2, Vector3 p3);
  static float VolumeOfMesh(std::span<const Vector3> vertices, std::span<const int32_t> triangles);
  static float VolumeOfMesh(const engine::Mesh& mesh);
  static void TranslatePoints(std::vector<Vector3>& points, Vector3 offset);

  // --- polygons ---
  // Unit normal by the right-hand rule over the vertex order (of the first three vertices when
  // `isConvex`, else of the signed area); the zero vector below 3 vertices or without a plane.
  static Vector3 PlanarPolygonNormal(std::span<const Vector3> v, bool isConvex = false);
  // An empty list raises the list's index error.
  static float PlanarPolygonArea(std::span<const Vector3> v);
  // Every corner turns the same way about the polygon's normal (collinear corners ignored);
  // fewer than 3 vertices raise ArgumentException.
  static bool IsPolygonConvex(std::span<const Vector3> polygon);
  static bool IsPolygonConvex(std::span<const Vector3> vertices, std::span<const int32_t> indices);
  // The mean of the unit corner vectors cross(v[i] - v[i-1], v[i] - v[i+1]): opposite to
  // PlanarPolygonNormal.
  static Vector3 ExactAveragedPolygonNormal(std::span<const Vector3> v);
  // The parallelogram spanned from v0 has an area of at most maxError.
  static bool IsLinearExtension(Vector3 v0, Vector3 v1, Vector3 v2, float maxError = 1e-5f);

  // --- polylines of (position, companion) points ---
  static float PolylineLength(std::span<const PolylinePoint> polyline);
  // The piece from arc length `start` to `start` + `size`; a negative start raises
  // ArgumentOutOfRange ("start"), a negative size gives nothing.
  static std::vector<PolylinePoint> PolylineSegment(std::span<const PolylinePoint> polyline, float start, float size);

  // --- intersections ---
  static std::optional<float> LinePlaneIntersection(Vector3 start, Vector3 direction, Vector3 planeNormal,
                                                    float planeDistance);
  static bool RayPlaneIntersection(Vector3 orig, Vector3 dir, Vector3 normal, Vector3 planeOrig, Vector3& hit);
  static bool RayTriangleIntersect(Vector3 orig, Vector3 dir, Vector3 v0, Vector3 v1, Vector3 v2, Vector3& hit);

  // --- polynomial roots: the count written (-1: every x solves it) ---
  static int32_t SolveLinear(float u, float& x);
  static int32_t SolveLinear(float a, float b, float& x);
  static int32_t SolveQuadratic(float u, float v, float& x1, float& x2);
  static int32_t SolveQuadratic(float a, float b, float c, float& x1, float& x2);
  static int32_t SolveCubic(float u, float v, float w, float& x1, float& x2, float& x3);
  static int32_t SolveCubic(float a, float b, float c, float d, float& x1, float& x2, float& x3);
};

}  // namespace Stagio_Tools::Core
