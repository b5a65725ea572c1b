/*
 * Supplies the 3-component double vector's constants, serialization, conversions, arithmetic,
 * comparisons and geometry helpers. Operations that take an IVectorD accept another dimension: Add
 * and Subtract hand the work to a longer operand, and otherwise read the operand through its
 * indexer. The helpers that take Vector3d values return new results, and none of the methods
 * changes the vector it is called on. Two equalities exist side by side: operator== goes through
 * CommonUtil::Equals, while the Equals method demands exact components.
 */
#include "lib/math/vectors/Vector3d.h"

#include <cmath>
#include <limits>

#include "lib/math/CommonUtil.h"
#include "lib/math/NaN.h"
#include "lib/math/vectors/VectorMath.h"
#include "lib/math/vectors/Vector2d.h"
#include "lib/math/vectors/Vector4d.h"
#include "runtime/core/Exceptions.h"
#include "runtime/text/NumberFormat.h"

namespace Stagio_Tools::Core {

const Vector3d Vector3d::Zero{0, 0, 0};
const Vector3d Vector3d::One{1, 1, 1};
const Vector3d Vector3d::Right{1, 0, 0};
const Vector3d Vector3d::Left{-1, 0, 0};
const Vector3d Vector3d::Up{0, 1, 0};
const Vector3d Vector3d::Down{0, -1, 0};
const Vector3d Vector3d::Forward{0, 0, 1};
const Vector3d Vector3d::Back{0, 0, -1};
// Test for this value with IsNaN: the Equals method does not match it, even against itself.
const Vector3d Vector3d::NaN{kNaNd, kNaNd, kNaNd};

Vector3d::~Vector3d() = default;

// The entry names must stay the same as those GetObjectData writes, or stored vectors can no
// longer be read back.
Vector3d::Vector3d(const sys::SerializationInfo& info, sys::StreamingContext)
    : X(info.GetDouble("X")), Y(info.GetDouble("Y")), Z(info.GetDouble("Z")) {}

void Vector3d::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext) const {
  info.AddValue("X", X);
  info.AddValue("Y", Y);
  info.AddValue("Z", Z);
}

Vector3d::Vector3d(const Vector2d& v) : X(v.X), Y(v.Y) {}
Vector3d::Vector3d(const Vector4d& v) : X(v.X), Y(v.Y), Z(v.Z) {}
Vector3d::operator engine::Vector2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
Vector3d::operator engine::Vector3() const { return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)}; }
// The fourth component is set to 0, so converting to the engine type adds no length.
Vector3d::operator engine::Vector4() const { return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z), 0.0f}; }

bool Vector3d::IsNormalized() const { return CommonUtil::Equals(SqLength(), 1.0); }
// The tolerance applies to the squared length, so a short but nonzero vector can pass: length 1e-5
// is compared as 1e-10.
bool Vector3d::IsZero() const { return CommonUtil::Equals(SqLength(), 0.0); }
bool Vector3d::IsInfinity() const { return std::isinf(X) || std::isinf(Y) || std::isinf(Z); }
bool Vector3d::IsNaN() const { return std::isnan(X) || std::isnan(Y) || std::isnan(Z); }

double Vector3d::operator[](int32_t index) const {
  switch (index) {
    case 0: return X;
    case 1: return Y;
    case 2: return Z;
    default:
      if (index < 0) throw sys::ArgumentOutOfRangeException("index", "The index must be positive.");
      // An index of 3 or more reads as 0, so longer vectors can treat this one as padded with
      // zeros.
      return 0.0;
  }
}

double Vector3d::Length() const { return std::sqrt(SqLength()); }

std::unique_ptr<IVectorD> Vector3d::Add(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  // Addition commutes, so the longer operand can do the work and no component is lost: adding a
  // VectorNd of five components gives five.
  if (other->Dimension() > 3) return other->Add(this);
  const IVectorD& o = *other;
  return std::make_unique<Vector3d>(X + o[0], Y + o[1], Z + o[2]);
}

std::unique_ptr<IVectorD> Vector3d::Subtract(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  // Subtraction does not commute, so the longer operand is asked for the reversed form, which
  // keeps this vector on the left.
  if (other->Dimension() > 3) return other->SubtractedFrom(*this);
  const IVectorD& o = *other;
  return std::make_unique<Vector3d>(X - o[0], Y - o[1], Z - o[2]);
}

// The result has three components, so left must not be longer. A shorter left is padded: {5} minus
// (1, 2, 3) gives (4, -2, -3).
std::unique_ptr<IVectorD> Vector3d::SubtractedFrom(const IVectorD& left) const {
  return std::make_unique<Vector3d>(left[0] - X, left[1] - Y, left[2] - Z);
}

// No branch on dimension is needed: components of other past the third would meet a 0 here and add
// nothing.
double Vector3d::Dot(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  const IVectorD& o = *other;
  return X * o[0] + Y * o[1] + Z * o[2];
}

Vector3d Vector3d::CompInv() const { return {1.0 / X, 1.0 / Y, 1.0 / Z}; }
// Scales to length 1 rather than negating: (0, 3, 4) has length 5 and gives (0, 0.6, 0.8). A zero
// vector gives NaN components from 0/0.
Vector3d Vector3d::Inv() const {
  double length = Length();
  return {X / length, Y / length, Z / length};
}
Vector3d Vector3d::Abs() const { return {std::fabs(X), std::fabs(Y), std::fabs(Z)}; }
Vector3d Vector3d::NegAbs() const { return {-std::fabs(X), -std::fabs(Y), -std::fabs(Z)}; }
Vector3d Vector3d::Offset(double offset) const { return {X + offset, Y + offset, Z + offset}; }

// A VectorNd with the same three components is not equal, because the cast accepts Vector3d only.
bool Vector3d::Equals(const IVector& obj) const {
  const auto* other = dynamic_cast<const Vector3d*>(&obj);
  if (!other) return false;
  // Below the smallest subnormal: exactly equal, and never for NaN or infinite components.
  constexpr double tiny = std::numeric_limits<double>::denorm_min();
  return std::fabs(X - other->X) < tiny && std::fabs(Y - other->Y) < tiny && std::fabs(Z - other->Z) < tiny;
}

int32_t Vector3d::GetHashCode() const { return CommonUtil::HashCode(X, Y, Z); }

std::string Vector3d::ToString() const {
  return "Vector[" + sys::ToString(X) + ", " + sys::ToString(Y) + ", " + sys::ToString(Z) + "]";
}

Vector3d Vector3d::ComponentProduct(const Vector3d& left, const Vector3d& right) { return {left.X * right.X, left.Y * right.Y, left.Z * right.Z}; }

// The order of operands sets the sign: Right with Up gives (0, 0, 1), Up with Right gives (0, 0,
// -1).
Vector3d Vector3d::Cross(const Vector3d& l, const Vector3d& r) {
  return {l.Y * r.Z - l.Z * r.Y, l.Z * r.X - l.X * r.Z, l.X * r.Y - l.Y * r.X};
}

// The weights are 1-u-v for a, u for b and v for c. They are not checked; the point lies in the
// triangle when u and v are at least 0 and u+v is at most 1.
Vector3d Vector3d::BaryCentric(const Vector3d& a, const Vector3d& b, const Vector3d& c, double u, double v) {
  return a + (b - a) * u + (c - a) * v;
}

// Returns radians from 0 to pi. A zero vector makes the quotient 0/0, which skips the clamp and
// comes out as NaN.
double Vector3d::Angle(const Vector3d& first, const Vector3d& second) {
  double cosine = Dot(first, second) / (first.Length() * second.Length());
  // Rounding can push the cosine of nearly parallel vectors just past 1.
  if (std::isfinite(cosine)) cosine = cosine > 1.0 ? 1.0 : (cosine < -1.0 ? -1.0 : cosine);
  return std::acos(cosine);
}

double Vector3d::Dot(const Vector3d& l, const Vector3d& r) { return l.X * r.X + l.Y * r.Y + l.Z * r.Z; }
double Vector3d::Distance(const Vector3d& a, const Vector3d& b) { return (b - a).Length(); }
double Vector3d::SqDistance(const Vector3d& a, const Vector3d& b) { return (b - a).SqLength(); }
// The factor is not limited: 1.5 between 0 and 10 gives 15.
Vector3d Vector3d::Lerp(const Vector3d& from, const Vector3d& to, double lerp) { return from + (to - from) * lerp; }
Vector3d Vector3d::LerpC(const Vector3d& from, const Vector3d& to, double lerp) {
  double t = VectorMath::PlatformMax(VectorMath::PlatformMin(lerp, 1.0), 0.0);
  return Lerp(from, to, t);
}
Vector3d Vector3d::Max(const Vector3d& l, const Vector3d& r) { return {VectorMath::PlatformMax(l.X, r.X), VectorMath::PlatformMax(l.Y, r.Y), VectorMath::PlatformMax(l.Z, r.Z)}; }
Vector3d Vector3d::Min(const Vector3d& l, const Vector3d& r) { return {VectorMath::PlatformMin(l.X, r.X), VectorMath::PlatformMin(l.Y, r.Y), VectorMath::PlatformMin(l.Z, r.Z)}; }
// The upper bound is applied last and wins if the bounds cross: 4 with min 5 and max 3 becomes 5,
// then 3.
Vector3d Vector3d::Clamp(const Vector3d& vector, const Vector3d& min, const Vector3d& max) { return Min(Max(vector, min), max); }
// On equal lengths the left vector is returned, here and in LengthMin.
Vector3d Vector3d::LengthMax(const Vector3d& l, const Vector3d& r) { return l.SqLength() >= r.SqLength() ? l : r; }
Vector3d Vector3d::LengthMin(const Vector3d& l, const Vector3d& r) { return l.SqLength() <= r.SqLength() ? l : r; }

bool operator==(const Vector3d& a, const Vector3d& b) {
  return CommonUtil::Equals(a.X, b.X) && CommonUtil::Equals(a.Y, b.Y) && CommonUtil::Equals(a.Z, b.Z);
}

}  // namespace Stagio_Tools::Core
