/*
 * Applies small scalar helpers to each field of the engine vectors. The overloads of Abs, Mul and
 * Diff pick float or wrapping integer arithmetic from the component type, and the Each and Sq
 * templates spread them over the fields. The public methods are thin layers on these, and the
 * Bounds overloads for Vector2 and the integer vectors fold their points through the public Min
 * and Max. Nothing here keeps state apart from the constants.
 */
#include "lib/math/VectorUtil.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "lib/math/NaN.h"

namespace Stagio_Tools::Core {

using engine::Vector2;
using engine::Vector2Int;
using engine::Vector3;
using engine::Vector3Int;
using engine::Vector4;

namespace {
constexpr float kInf = std::numeric_limits<float>::infinity();

float Abs(float f) { return std::fabs(f); }
// Negating through unsigned keeps the smallest integer defined, where a plain -i would overflow.
int32_t Abs(int32_t i) { return i < 0 ? static_cast<int32_t>(0u - static_cast<uint32_t>(i)) : i; }
template <class T>
T Min(T a, T b) { return a < b ? a : b; }
template <class T>
T Max(T a, T b) { return a > b ? a : b; }
// The lower bound is tested first, which decides the result when the bounds are swapped: with min
// 10 and max 0, a v of 5 gives 10 and a v of 20 gives 0.
template <class T>
T Clamp(T v, T min, T max) { return v < min ? min : (v > max ? max : v); }
float Mul(float a, float b) { return a * b; }
// Unsigned multiplication wraps modulo 2^32, so 65536 * 65536 gives 0 instead of undefined signed
// overflow.
int32_t Mul(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b)); }
float Diff(float a, float b) { return a - b; }
// Subtracting before the conversion keeps small gaps between large coordinates: 16777217 -
// 16777216 gives 1, while both would round to 16777216 as floats. Differences beyond 2^24 can
// still be rounded by the cast.
float Diff(int32_t a, int32_t b) { return static_cast<float>(static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b))); }

// Component-wise application over the engine vectors' named fields.
template <class V, class F>
V Each2(V a, V b, F f) { return {f(a.x, b.x), f(a.y, b.y)}; }
template <class V, class F>
V Each3(V a, V b, F f) { return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z)}; }
Vector4 Each4(Vector4 a, Vector4 b, float (*f)(float, float)) { return {f(a.x, b.x), f(a.y, b.y), f(a.z, b.z), f(a.w, b.w)}; }
// Diff already returns float for either component type, so the squares and their sum cannot
// overflow as integers.
template <class V>
float Sq2(V a, V b) { float x = Diff(a.x, b.x), y = Diff(a.y, b.y); return x * x + y * y; }
template <class V>
float Sq3(V a, V b) { float x = Diff(a.x, b.x), y = Diff(a.y, b.y), z = Diff(a.z, b.z); return x * x + y * y + z * z; }
}  // namespace

const Vector2 VectorUtil::NaN2{kNaNf, kNaNf};
const Vector2 VectorUtil::NegInf2{-kInf, -kInf};
const Vector2 VectorUtil::PosInf2{kInf, kInf};
const Vector3 VectorUtil::NaN3{kNaNf, kNaNf, kNaNf};
// The infinite vectors serve as starting bounds: any finite component replaces them in the first
// Min or Max, as MeshUtil::IsCuboid relies on.
const Vector3 VectorUtil::NegInf3{-kInf, -kInf, -kInf};
const Vector3 VectorUtil::PosInf3{kInf, kInf, kInf};

double VectorUtil::PreciseDistance(Vector3 a, Vector3 b) {
  // Casting the first operand promotes the whole subtraction to double, and the squares stay in
  // range too: a gap of 1e30 squares to 1e60, which a float cannot hold.
  double x = static_cast<double>(a.x) - b.x, y = static_cast<double>(a.y) - b.y, z = static_cast<double>(a.z) - b.z;
  return std::sqrt(x * x + y * y + z * z);
}

Vector2 VectorUtil::AbsComponents(Vector2 v) { return {Abs(v.x), Abs(v.y)}; }
Vector2Int VectorUtil::AbsComponents(Vector2Int v) { return {Abs(v.x), Abs(v.y)}; }
Vector3 VectorUtil::AbsComponents(Vector3 v) { return {Abs(v.x), Abs(v.y), Abs(v.z)}; }
Vector3Int VectorUtil::AbsComponents(Vector3Int v) { return {Abs(v.x), Abs(v.y), Abs(v.z)}; }
Vector4 VectorUtil::AbsComponents(Vector4 v) { return {Abs(v.x), Abs(v.y), Abs(v.z), Abs(v.w)}; }

// Core:: is needed because inside a member function the class's own Min hides the scalar template;
// the same holds for Max below. Abs, Clamp, Mul and Diff have no member of that name and need no
// prefix.
Vector2 VectorUtil::Min(Vector2 a, Vector2 b) { return Each2(a, b, Core::Min<float>); }
Vector2Int VectorUtil::Min(Vector2Int a, Vector2Int b) { return Each2(a, b, Core::Min<int32_t>); }
Vector3 VectorUtil::Min(Vector3 a, Vector3 b) { return Each3(a, b, Core::Min<float>); }
Vector3Int VectorUtil::Min(Vector3Int a, Vector3Int b) { return Each3(a, b, Core::Min<int32_t>); }
Vector4 VectorUtil::Min(Vector4 a, Vector4 b) { return Each4(a, b, Core::Min<float>); }
Vector2 VectorUtil::Max(Vector2 a, Vector2 b) { return Each2(a, b, Core::Max<float>); }
Vector2Int VectorUtil::Max(Vector2Int a, Vector2Int b) { return Each2(a, b, Core::Max<int32_t>); }
Vector3 VectorUtil::Max(Vector3 a, Vector3 b) { return Each3(a, b, Core::Max<float>); }
Vector3Int VectorUtil::Max(Vector3Int a, Vector3Int b) { return Each3(a, b, Core::Max<int32_t>); }
Vector4 VectorUtil::Max(Vector4 a, Vector4 b) { return Each4(a, b, Core::Max<float>); }

Vector2 VectorUtil::ClampComponents(Vector2 v, Vector2 min, Vector2 max) {
  return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y)};
}
Vector2Int VectorUtil::ClampComponents(Vector2Int v, Vector2Int min, Vector2Int max) {
  return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y)};
}
Vector3 VectorUtil::ClampComponents(Vector3 v, Vector3 min, Vector3 max) {
  return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y), Clamp(v.z, min.z, max.z)};
}
Vector3Int VectorUtil::ClampComponents(Vector3Int v, Vector3Int min, Vector3Int max) {
  return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y), Clamp(v.z, min.z, max.z)};
}
Vector4 VectorUtil::ClampComponents(Vector4 v, Vector4 min, Vector4 max) {
  return {Clamp(v.x, min.x, max.x), Clamp(v.y, min.y, max.y), Clamp(v.z, min.z, max.z), Clamp(v.w, min.w, max.w)};
}

Vector2 VectorUtil::ScaleComponents(Vector2 v, Vector2 s) { return {Mul(v.x, s.x), Mul(v.y, s.y)}; }
Vector2Int VectorUtil::ScaleComponents(Vector2Int v, Vector2Int s) { return {Mul(v.x, s.x), Mul(v.y, s.y)}; }
Vector3 VectorUtil::ScaleComponents(Vector3 v, Vector3 s) { return {Mul(v.x, s.x), Mul(v.y, s.y), Mul(v.z, s.z)}; }
Vector3Int VectorUtil::ScaleComponents(Vector3Int v, Vector3Int s) { return {Mul(v.x, s.x), Mul(v.y, s.y), Mul(v.z, s.z)}; }

// Leaves out the square root, which is enough for comparing distances; compare against a squared
// limit.
float VectorUtil::SqrDistance(Vector2 a, Vector2 b) { return Sq2(a, b); }
float VectorUtil::SqrDistance(Vector2Int a, Vector2Int b) { return Sq2(a, b); }
float VectorUtil::SqrDistance(Vector3 a, Vector3 b) { return Sq3(a, b); }
float VectorUtil::SqrDistance(Vector3Int a, Vector3Int b) { return Sq3(a, b); }
float VectorUtil::SqrDistance(Vector4 a, Vector4 b) {
  float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z, w = a.w - b.w;
  return x * x + y * y + z * z + w * w;
}

// One NaN component is enough; infinite components do not count.
bool VectorUtil::IsNaN(Vector2 v) { return std::isnan(v.x) || std::isnan(v.y); }
bool VectorUtil::IsNaN(Vector3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

// The size is the full edge length, halved to each side: center 0 and size 2 cover -1 to 1. A
// negative size puts lo above hi, so no point is inside, and a NaN component in v also gives
// false.
bool VectorUtil::IsInAabb(Vector3 v, Vector3 center, Vector3 size) {
  Vector3 lo = center - size / 2.0f, hi = center + size / 2.0f;
  return v.x >= lo.x && v.y >= lo.y && v.z >= lo.z && v.x <= hi.x && v.y <= hi.y && v.z <= hi.z;
}

bool VectorUtil::IsInSphere(Vector3 v, Vector3 center, float radius) {
  // Comparing squares avoids the root and counts the surface as inside: (3, 4, 0) about the origin
  // with radius 5 gives 25 <= 25. Squaring also drops the sign of the radius.
  return (v - center).sqrMagnitude() <= radius * radius;
}

std::pair<Vector2, Vector2> VectorUtil::Bounds(std::span<const Vector2> vectors) {
  if (vectors.empty()) return {Vector2(), Vector2()};
  // Seeding from the first point makes a single point its own minimum and maximum; visiting it
  // again in the loop changes nothing.
  Vector2 lo = vectors[0], hi = vectors[0];
  for (Vector2 v : vectors) {
    lo = Min(lo, v);
    hi = Max(hi, v);
  }
  return {lo, hi};
}

std::pair<Vector2Int, Vector2Int> VectorUtil::Bounds(std::span<const Vector2Int> vectors) {
  if (vectors.empty()) return {Vector2Int(), Vector2Int()};
  Vector2Int lo = vectors[0], hi = vectors[0];
  for (Vector2Int v : vectors) {
    lo = Min(lo, v);
    hi = Max(hi, v);
  }
  return {lo, hi};
}

engine::Bounds VectorUtil::Bounds(std::span<const Vector3> vectors) {
  if (vectors.empty()) return engine::Bounds();
  // Starts as a zero-size box on the first point, so only the given points shape the result;
  // growing a default box would also keep whatever that one covers.
  engine::Bounds b(vectors[0], Vector3::zero);
  for (Vector3 v : vectors) b.Encapsulate(v);
  return b;
}

engine::BoundsInt VectorUtil::Bounds(std::span<const Vector3Int> vectors) {
  if (vectors.empty()) return engine::BoundsInt();
  Vector3Int lo = vectors[0], hi = vectors[0];
  for (Vector3Int v : vectors) {
    lo = Min(lo, v);
    hi = Max(hi, v);
  }
  // BoundsInt takes a corner and a size, not two corners. The size is hi - lo without an extra
  // one, so x from -2 to 3 gives 5. The unsigned subtraction lets a span above 2147483647 wrap.
  Vector3Int size(static_cast<int32_t>(static_cast<uint32_t>(hi.x) - static_cast<uint32_t>(lo.x)),
                  static_cast<int32_t>(static_cast<uint32_t>(hi.y) - static_cast<uint32_t>(lo.y)),
                  static_cast<int32_t>(static_cast<uint32_t>(hi.z) - static_cast<uint32_t>(lo.z)));
  return engine::BoundsInt(lo, size);
}

}  // namespace Stagio_Tools::Core
