/*
 * Computes closest points, areas, volumes, normals, intersections and polynomial roots without
 * keeping any state between calls. The closest-point methods for lines, segments and rays share
 * one projection parameter and differ in how they clamp it. The triangle hit test runs the plane
 * test first and then checks barycentric weights. Each general polynomial solver divides by its
 * leading coefficient and calls the normalized form, or drops to the next lower degree when that
 * coefficient is approximately zero.
 */
#include "lib/math/Math3D.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"
#include "engine/mesh/Mesh.h"
#include "lib/math/NaN.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

using engine::Mathf;
using engine::Vector3;

namespace {
constexpr float kRad2Deg = 57.29578f;
constexpr float kDeg2Rad = 0.017453292f;

bool IsApproximatelyZero(float x) { return Mathf::Approximately(x, 0.0f); }

// The remainder keeps the sign of i, so n is added before the second one: Wrap(-1, 5) goes from -1
// to 4. n must be positive.
int32_t Wrap(int32_t i, int32_t n) { return ((i % n) + n) % n; }

float SignPreservingCbrt(float y) {
  // Pow gives NaN for a negative base with a fractional exponent, so the root is taken of the
  // magnitude and the sign put back.
  return y >= 0.0f ? Mathf::Pow(y, 0.33333334f) : -Mathf::Pow(-y, 0.33333334f);
}

// Corner turns over the polygon read through `at`: every corner that is not straight turns the
// same way about the corners' summed normal.
template <class At>
bool CornersTurnOneWay(int32_t n, At at) {
  if (n < 3) throw sys::ArgumentException("A polygon cannot have less than 3 vertices.");
  std::vector<Vector3> turns(static_cast<size_t>(n));
  std::vector<bool> straight(static_cast<size_t>(n));
  Vector3 sum;
  for (int32_t i = 0; i < n; ++i) {
    // Wrapping the neighbours makes the first and last corners use the closing edge as well.
    Vector3 in = at(i) - at(Wrap(i - 1, n)), out = at(Wrap(i + 1, n)) - at(i);
    Vector3 turn = Vector3::Cross(in, out);
    // Straight to within rounding: the sine of the turn is below 1e-6.
    double lengths = static_cast<double>(in.sqrMagnitude()) * static_cast<double>(out.sqrMagnitude());
    straight[static_cast<size_t>(i)] = static_cast<double>(turn.sqrMagnitude()) <= 1e-12 * lengths;
    turns[static_cast<size_t>(i)] = turn;
    sum += turn;
  }
  // A second pass is needed because the reference direction is known only once every turn has been
  // summed. Straight corners are skipped, so a polygon with nothing but straight corners gives
  // true.
  for (int32_t i = 0; i < n; ++i) {
    if (!straight[static_cast<size_t>(i)] && Vector3::Dot(turns[static_cast<size_t>(i)], sum) <= 0.0f) return false;
  }
  return true;
}
}  // namespace

// Gives the unclamped fraction along a to b at which p projects: 0 at a, 1 at b. With a = (0,0,0),
// b = (4,0,0) and p = (1,5,0) it is 4 / 16 = 0.25. The two points must differ, since the squared
// length is the divisor.
float Math3D::RelativeClosestPositionToLine(Vector3 p, Vector3 a, Vector3 b) {
  Vector3 ab = b - a;
  return -Vector3::Dot(a - p, ab) / ab.sqrMagnitude();
}

Vector3 Math3D::ClosestPointOnLineSegment(Vector3 p, Vector3 start, Vector3 end) {
  // Equal ends would make the projection divide zero by zero.
  if ((end - start).sqrMagnitude() == 0.0f) return start;
  float t = Mathf::Clamp01(RelativeClosestPositionToLine(p, start, end));
  return start + (end - start) * t;
}

Vector3 Math3D::ClosestPointOnLine(Vector3 p, Vector3 a, Vector3 b) {
  return a + (b - a) * RelativeClosestPositionToLine(p, a, b);
}

// The direction may have any non-zero length, because t counts in multiples of it; points behind
// the start clamp to the start.
Vector3 Math3D::ClosestPointOnRay(Vector3 p, Vector3 start, Vector3 direction) {
  float t = Mathf::Max(RelativeClosestPositionToLine(p, start, start + direction), 0.0f);
  return start + direction * t;
}

Vector3 Math3D::ClosestPointInAabb(Vector3 p, Vector3 min, Vector3 max) {
  Vector3 r;
  for (int i = 0; i < 3; ++i) r[i] = p[i] < min[i] ? min[i] : (p[i] > max[i] ? max[i] : p[i]);
  return r;
}

// Picks the farther side on each axis independently, so the result is a corner of the box; a tie
// takes the max side.
Vector3 Math3D::FurthestPositionInAabb(Vector3 p, Vector3 min, Vector3 max) {
  Vector3 r;
  for (int i = 0; i < 3; ++i) r[i] = Mathf::Abs(min[i] - p[i]) > Mathf::Abs(max[i] - p[i]) ? min[i] : max[i];
  return r;
}

Vector3 Math3D::ClosestPointInSphere(Vector3 p, Vector3 center, float radius) {
  Vector3 d = p - center;
  // A point at the centre always leaves here, so the division below never sees a zero length.
  if (d.sqrMagnitude() <= radius * radius) return center + d;
  return center + d / d.magnitude() * radius;
}

bool Math3D::IsPointInSphere(Vector3 itemPosition, Vector3 center, float radius) {
  return (itemPosition - center).sqrMagnitude() <= radius * radius;
}

// The comparison is strict, so touching spheres do not intersect: radii 1 and 2 with centres 3
// apart compare 9 < 9.
bool Math3D::IsIntersectingSphereSphere(Vector3 c0, float r0, Vector3 c1, float r1) {
  float r = r0 + r1;
  return (c1 - c0).sqrMagnitude() < r * r;
}

float Math3D::SphereSegmentVolume(float radius, float height) {
  return 3.1415927f * height * height * (3.0f * radius - height) / 3.0f;
}

// The plain formula holds for heights from 0 to the diameter and turns negative above three radii,
// hence the clamp. At the full diameter it yields the volume of the whole sphere.
float Math3D::SphereSegmentVolumeClamped(float radius, float height) {
  float r = Mathf::Abs(radius);
  float h = height < 0.0f ? 0.0f : (height > 2.0f * r ? 2.0f * r : height);
  return SphereSegmentVolume(r, h);
}

void Math3D::CartesianToSpherical(Vector3 v, float& azimuth, float& elevation, float& radius) {
  // A tiny x stands in for zero so that the quotient z / x has a divisor; with z positive the
  // azimuth then comes out as 90 degrees.
  if (v.x == 0.0f) v.x = Mathf::Epsilon;
  radius = v.magnitude();
  float az = Mathf::Atan(v.z / v.x);
  // Atan covers only the half with positive x, so the other half is turned by 180 degrees: (-1, 0,
  // -1) gives 45 and then 225.
  if (v.x < 0.0f) az += Mathf::PI;
  azimuth = az * kRad2Deg;
  elevation = Mathf::Asin(v.y / radius) * kRad2Deg;
}

Vector3 Math3D::SphericalToCartesian(float azimuth, float elevation) {
  float az = azimuth * kDeg2Rad, el = elevation * kDeg2Rad;
  return {Mathf::Cos(az) * Mathf::Cos(el), Mathf::Sin(el), Mathf::Sin(az) * Mathf::Cos(el)};
}

Vector3 Math3D::TriangleNormal(Vector3 p0, Vector3 p1, Vector3 p2) {
  return Vector3::Cross(p1 - p0, p2 - p1).normalized();
}

// Angle measures at most 180 degrees, so a reflex corner is recognised by its own normal pointing
// away from the polygon's. A measured 90 degrees then becomes 270.
float Math3D::InnerAngle(Vector3 prev, Vector3 current, Vector3 next, Vector3 normal) {
  float l = Vector3::Angle(prev - current, next - current);
  float g = Vector3::Angle(normal, TriangleNormal(prev, current, next));
  return g < 90.0f ? l : 360.0f - l;
}

// Solves the two-by-two system of edge dot products; x, y and z are the weights of p0, p1 and p2.
// For (0,0,0), (2,0,0), (0,2,0) and the point (1,0.5,0), den is 16, v = 8/16 and w = 4/16, giving
// (0.25, 0.5, 0.25). A point off the plane gets the weights of its projection. The corners must
// not be collinear, or den is zero.
Vector3 Math3D::PointToBarycentric(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 point) {
  Vector3 e0 = p1 - p0, e1 = p2 - p0, e2 = point - p0;
  float d00 = Vector3::Dot(e0, e0), d01 = Vector3::Dot(e0, e1), d11 = Vector3::Dot(e1, e1);
  float d20 = Vector3::Dot(e2, e0), d21 = Vector3::Dot(e2, e1);
  float den = d00 * d11 - d01 * d01;
  float v = (d11 * d20 - d01 * d21) / den;
  float w = (d00 * d21 - d01 * d20) / den;
  return {1.0f - v - w, v, w};
}

float Math3D::TriangleArea(Vector3 p0, Vector3 p1, Vector3 p2) {
  return Vector3::Cross(p0 - p1, p2 - p1).magnitude() / 2.0f;
}

Vector3 Math3D::TriangleCenter(Vector3 p0, Vector3 p1, Vector3 p2) { return (p0 + p1 + p2) * 0.33333334f; }

bool Math3D::IsPointInTriangle(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 point) {
  Vector3 b = PointToBarycentric(p0, p1, p2, point);
  // The third weight is 1 - b.x - b.y, so the last test asks for it to be strictly positive.
  return b.x >= 0.0f && b.y >= 0.0f && b.x + b.y < 1.0f;
}

// Half the cross product of the diagonals, so the corners must be given in order around the
// outline.
float Math3D::QuadrilateralArea(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3) {
  return Vector3::Cross(p2 - p0, p3 - p1).magnitude() / 2.0f;
}

// The fourth corner is the origin, and the sign follows the winding of the other three.
float Math3D::SignedVolumeOfTetrahedron(Vector3 p1, Vector3 p2, Vector3 p3) {
  return Vector3::Dot(p1, Vector3::Cross(p2, p3)) * 0.16666667f;
}

// Tetrahedra from the origin to each triangle are added with their signs, so the parts outside a
// closed, consistently wound mesh cancel. Taking the absolute value only at the end keeps that
// cancellation and makes the result independent of the winding direction. A trailing incomplete
// triple is ignored.
float Math3D::VolumeOfMesh(std::span<const Vector3> vertices, std::span<const int32_t> triangles) {
  float sum = 0.0f;
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    sum += SignedVolumeOfTetrahedron(vertices[static_cast<size_t>(triangles[t])],
                                     vertices[static_cast<size_t>(triangles[t + 1])],
                                     vertices[static_cast<size_t>(triangles[t + 2])]);
  }
  return Mathf::Abs(sum);
}

float Math3D::VolumeOfMesh(const engine::Mesh& mesh) {
  std::vector<int32_t> triangles = mesh.triangles();
  return VolumeOfMesh(mesh.vertices(), triangles);
}

void Math3D::TranslatePoints(std::vector<Vector3>& points, Vector3 offset) {
  for (Vector3& p : points) p += offset;
}

Vector3 Math3D::PlanarPolygonNormal(std::span<const Vector3> v, bool isConvex) {
  int32_t n = static_cast<int32_t>(v.size());
  if (n < 3) return Vector3::zero;
  // The shortcut reads only the first three vertices, so they must not be collinear in a convex
  // polygon.
  if (isConvex || n == 3) return TriangleNormal(v[0], v[1], v[2]);
  // The area vector (twice the signed area along the normal), in double: a sum of unit corner
  // normals would count reflex corners as much as convex ones and point the wrong way for a
  // polygon with more of them.
  double x = 0, y = 0, z = 0, scale = 0;
  for (size_t i = 1; i + 1 < v.size(); ++i) {
    double ax = static_cast<double>(v[i].x) - v[0].x, ay = static_cast<double>(v[i].y) - v[0].y,
           az = static_cast<double>(v[i].z) - v[0].z;
    double bx = static_cast<double>(v[i + 1].x) - v[0].x, by = static_cast<double>(v[i + 1].y) - v[0].y,
           bz = static_cast<double>(v[i + 1].z) - v[0].z;
    x += ay * bz - az * by;
    y += az * bx - ax * bz;
    z += ax * by - ay * bx;
    // Summing squared spoke lengths makes the flatness threshold below relative to the polygon's
    // size.
    scale += ax * ax + ay * ay + az * az;
  }
  double length = std::sqrt(x * x + y * y + z * z);
  // Collinear or coinciding vertices: no plane.
  if (!(length > 1e-9 * scale)) return Vector3::zero;
  return {static_cast<float>(x / length), static_cast<float>(y / length), static_cast<float>(z / length)};
}

// Fans out from the first vertex and adds the triangle areas as vectors, so triangles that fold
// back over a concave part subtract. One or two vertices give 0.
float Math3D::PlanarPolygonArea(std::span<const Vector3> v) {
  if (v.empty()) throw sys::ArgumentOutOfRangeException("index");
  Vector3 first = v[0], sum;
  for (size_t i = 1; i + 1 < v.size(); ++i) sum += Vector3::Cross(v[i] - first, v[i + 1] - first) / 2.0f;
  return sum.magnitude();
}

bool Math3D::IsPolygonConvex(std::span<const Vector3> polygon) {
  return CornersTurnOneWay(static_cast<int32_t>(polygon.size()), [&](int32_t i) { return polygon[static_cast<size_t>(i)]; });
}

bool Math3D::IsPolygonConvex(std::span<const Vector3> vertices, std::span<const int32_t> indices) {
  return CornersTurnOneWay(static_cast<int32_t>(indices.size()),
                           [&](int32_t i) { return vertices[static_cast<size_t>(indices[static_cast<size_t>(i)])]; });
}

// Each corner contributes a unit normal whatever the length of its edges. The mean is not
// normalized again: four corners facing one way and one facing the other give a length of 3/5.
Vector3 Math3D::ExactAveragedPolygonNormal(std::span<const Vector3> v) {
  int32_t n = static_cast<int32_t>(v.size());
  if (n < 3) return Vector3::zero;
  Vector3 sum;
  for (int32_t i = 0; i < n; ++i) {
    Vector3 c = v[static_cast<size_t>(i)];
    sum += Vector3::Cross(c - v[static_cast<size_t>(Wrap(i - 1, n))], c - v[static_cast<size_t>(Wrap(i + 1, n))]).normalized();
  }
  return sum / static_cast<float>(n);
}

// The bound applies to the area of the parallelogram spanned from v0, which is the length of v0 to
// v1 times the distance of v2 from that line. It is therefore not a plain distance.
bool Math3D::IsLinearExtension(Vector3 v0, Vector3 v1, Vector3 v2, float maxError) {
  return Vector3::Cross(v1 - v0, v2 - v0).sqrMagnitude() <= maxError * maxError;
}

float Math3D::PolylineLength(std::span<const PolylinePoint> polyline) {
  float sum = 0.0f;
  for (size_t i = 1; i < polyline.size(); ++i) sum += (polyline[i].first - polyline[i - 1].first).magnitude();
  return sum;
}

// Cuts out the stretch that begins `start` along the polyline and runs for `size`, interpolating
// both members of a point at the cuts. For points at x = 0, 10 and 20 with start 4 and size 10 the
// piece is 4, 10, 14. It ends early when the polyline does, and is empty when start lies beyond
// the end.
std::vector<Math3D::PolylinePoint> Math3D::PolylineSegment(std::span<const PolylinePoint> polyline, float start,
                                                           float size) {
  if (start < 0.0f) throw sys::ArgumentOutOfRangeException("start", "Start cannot be negative.");
  std::vector<PolylinePoint> piece;
  if (size < 0.0f) return piece;
  auto at = [&](size_t i, float t) {
    const PolylinePoint &a = polyline[i - 1], &b = polyline[i];
    return PolylinePoint(Vector3::LerpUnclamped(a.first, b.first, t), Vector3::Lerp(a.second, b.second, t));
  };
  bool inside = false;
  for (size_t i = 1; i < polyline.size(); ++i) {
    float length = (polyline[i].first - polyline[i - 1].first).magnitude();
    if (!inside) {
      if (start > length) {
        start -= length;
        continue;
      }
      piece.push_back(at(i, start / length));
      // From here on size counts from the beginning of the current segment: in the example 10
      // becomes 14, then 4 after the first segment is used up.
      size += start;
    }
    if (length >= size) {
      piece.push_back(at(i, size / length));
      return piece;
    }
    piece.push_back(polyline[i]);
    size -= length;
    inside = true;
  }
  return piece;
}

// Returns the distance in multiples of the direction, negative when the plane lies behind the
// start. A parallel line gives no value, even if it lies in the plane. The normal is brought to
// unit length because planeDistance is measured along it.
std::optional<float> Math3D::LinePlaneIntersection(Vector3 start, Vector3 direction, Vector3 planeNormal,
                                                   float planeDistance) {
  Vector3 n = Mathf::Approximately(planeNormal.sqrMagnitude(), 1.0f) ? planeNormal : planeNormal.normalized();
  float d = Vector3::Dot(direction, n);
  if (IsApproximatelyZero(d)) return std::nullopt;
  return (planeDistance - Vector3::Dot(start, n)) / d;
}

bool Math3D::RayPlaneIntersection(Vector3 orig, Vector3 dir, Vector3 normal, Vector3 planeOrig, Vector3& hit) {
  float d = Vector3::Dot(dir, normal);
  if (IsApproximatelyZero(d)) {
    hit = Vector3::zero;
    return false;
  }
  // The length of the normal cancels out here, as it scales both dot products.
  float t = Vector3::Dot(normal, planeOrig - orig) / d;
  hit = orig + dir * t;
  return t >= 0.0f;
}

// Triangles are hit from either side. The hit point is written even when the result is false, so
// it counts only on true.
bool Math3D::RayTriangleIntersect(Vector3 orig, Vector3 dir, Vector3 v0, Vector3 v1, Vector3 v2, Vector3& hit) {
  if (!RayPlaneIntersection(orig, dir, TriangleNormal(v0, v1, v2), v0, hit)) return false;
  return IsPointInTriangle(v0, v1, v2, hit);
}

int32_t Math3D::SolveLinear(float u, float& x) {
  x = -u;
  return 1;
}

// Solves ax + b = 0 and returns the number of roots, or -1 when every x is a solution. x is
// meaningful only for a return of 1, since the division runs before the zero test.
int32_t Math3D::SolveLinear(float a, float b, float& x) {
  x = -b / a;
  if (IsApproximatelyZero(a)) return IsApproximatelyZero(b) ? -1 : 0;
  return 1;
}

// Solves x^2 + ux + v = 0 with the smaller root first: u = -3, v = 2 gives d = 1 and the roots 1
// and 2.
int32_t Math3D::SolveQuadratic(float u, float v, float& x1, float& x2) {
  float d = u * u - 4.0f * v;
  if (d < 0.0f) {
    x1 = x2 = kNaNf;
    return 0;
  }
  if (IsApproximatelyZero(d)) {
    x1 = x2 = -u / 2.0f;
    return 1;
  }
  float root = Mathf::Sqrt(d) / 2.0f;
  x1 = -u / 2.0f - root;
  x2 = -u / 2.0f + root;
  return 2;
}

// The linear fallback passes its count through, so this can also return -1.
int32_t Math3D::SolveQuadratic(float a, float b, float c, float& x1, float& x2) {
  if (IsApproximatelyZero(a)) {
    int32_t n = SolveLinear(b, c, x1);
    x2 = x1;
    return n;
  }
  return SolveQuadratic(b / a, c / a, x1, x2);
}

// Solves x^3 + ux^2 + vx + w = 0; the roots come in no sorted order.
int32_t Math3D::SolveCubic(float u, float v, float w, float& x1, float& x2, float& x3) {
  // Without a constant term x can be factored out, which leaves a quadratic for the other two
  // roots.
  if (IsApproximatelyZero(w)) {
    x1 = 0.0f;
    return 1 + SolveQuadratic(u, v, x2, x3);
  }
  // Substituting x = t - u/3 removes the square term and leaves t^3 + 3pt - 2q = 0, whose
  // discriminant is d.
  float p = (3.0f * v - u * u) / 9.0f;
  float q = (4.5f * v - u * u) * u / 27.0f - w / 2.0f;
  // One p^3 serves the discriminant and the angle, so the three-root branch only runs where the
  // acos argument lies within [-1, 1].
  float p3 = p * p * p;
  float d = p3 + q * q;
  float s = u / 3.0f;
  if (IsApproximatelyZero(d)) {
    // Here x2 and x3 both hold the repeated root: x^3 - 3x + 2 has p = q = -1, so m = -1 and the
    // roots are -2, 1 and 1.
    float m = SignPreservingCbrt(q);
    x1 = 2.0f * m - s;
    x2 = x3 = -m - s;
    return 2;
  }
  if (d > 0.0f) {
    float sq = Mathf::Sqrt(d);
    x1 = SignPreservingCbrt(q + sq) + SignPreservingCbrt(q - sq) - s;
    x2 = x3 = kNaNf;
    return 1;
  }
  // Three real roots lie 120 degrees apart on a cosine. For x^3 - 6x^2 + 11x - 6, q is 0 and theta
  // 30 degrees, which gives 3, 1 and 2 in that order.
  float theta = Mathf::Acos(q / Mathf::Sqrt(-p3)) / 3.0f;
  float r = 2.0f * Mathf::Sqrt(-p);
  x1 = r * Mathf::Cos(theta) - s;
  x2 = r * Mathf::Cos(theta + 2.0943952f) - s;
  x3 = r * Mathf::Cos(theta + 4.1887903f) - s;
  return 3;
}

int32_t Math3D::SolveCubic(float a, float b, float c, float d, float& x1, float& x2, float& x3) {
  if (IsApproximatelyZero(a)) {
    int32_t n = SolveQuadratic(b, c, d, x1, x2);
    x3 = x2;
    return n;
  }
  return SolveCubic(b / a, c / a, d / a, x1, x2, x3);
}

}  // namespace Stagio_Tools::Core
