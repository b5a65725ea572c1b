/*
 * Supplies the 4-component double vector's constants, serialization, conversions, arithmetic and
 * comparisons. W is treated as a plain fourth component: it counts in dot products and angles, and
 * no conversion divides by it. Through IVectorD, operands of other dimensions are accepted; one
 * with more than four components takes over Add and Subtract so that its extra components survive.
 * Results are new objects, and the operands stay unchanged.
 */
#include "lib/math/vectors/Vector4d.h"

#include <cmath>
#include <limits>

#include "lib/math/CommonUtil.h"
#include "lib/math/NaN.h"
#include "lib/math/vectors/VectorMath.h"
#include "lib/math/vectors/Vector2d.h"
#include "lib/math/vectors/Vector3d.h"
#include "runtime/core/Exceptions.h"
#include "runtime/text/NumberFormat.h"

namespace Stagio_Tools::Core {

const Vector4d Vector4d::Zero{0, 0, 0, 0};
const Vector4d Vector4d::One{1, 1, 1, 1};
// Comparing with the Equals method cannot detect this value, since a difference with NaN is never
// below the limit; IsNaN does.
const Vector4d Vector4d::NaN{kNaNd, kNaNd, kNaNd, kNaNd};

Vector4d::~Vector4d() = default;

Vector4d::Vector4d(const sys::SerializationInfo& info, sys::StreamingContext)
    : X(info.GetDouble("X")), Y(info.GetDouble("Y")), Z(info.GetDouble("Z")), W(info.GetDouble("W")) {}

// Each name written here is read back by the serialization constructor, so the two lists have to
// change together.
void Vector4d::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext) const {
  info.AddValue("X", X);
  info.AddValue("Y", Y);
  info.AddValue("Z", Z);
  info.AddValue("W", W);
}

Vector4d::Vector4d(const Vector2d& v) : X(v.X), Y(v.Y) {}
Vector4d::Vector4d(const Vector3d& v) : X(v.X), Y(v.Y), Z(v.Z) {}
Vector4d::operator engine::Vector2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
// W is dropped, not divided out: (2, 4, 6, 2) becomes (2, 4, 6).
Vector4d::operator engine::Vector3() const { return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)}; }
Vector4d::operator engine::Vector4() const {
  return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z), static_cast<float>(W)};
}

// Compares the squared length with 1, which avoids the root; the tolerance therefore applies to
// the square, not to the length.
bool Vector4d::IsNormalized() const { return CommonUtil::Equals(SqLength(), 1.0); }
bool Vector4d::IsZero() const { return CommonUtil::Equals(SqLength(), 0.0); }
// One infinite component is enough, and IsNaN can hold for the same vector when another component
// is NaN.
bool Vector4d::IsInfinity() const { return std::isinf(X) || std::isinf(Y) || std::isinf(Z) || std::isinf(W); }
bool Vector4d::IsNaN() const { return std::isnan(X) || std::isnan(Y) || std::isnan(Z) || std::isnan(W); }

double Vector4d::operator[](int32_t index) const {
  switch (index) {
    case 0: return X;
    case 1: return Y;
    case 2: return Z;
    case 3: return W;
    default:
      if (index < 0) throw sys::ArgumentOutOfRangeException("index", "The index must be positive.");
      // Reading past W gives 0 instead of raising, which the loops in VectorN rely on when this
      // operand is the shorter one.
      return 0.0;
  }
}

double Vector4d::Length() const { return std::sqrt(SqLength()); }

// Adding the VectorNd {1, 2} to (1, 1, 1, 1) gives (2, 3, 1, 1), as o[2] and o[3] read 0. The
// hand-over to a longer operand ends there, because that operand sees a shorter one.
std::unique_ptr<IVectorD> Vector4d::Add(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  if (other->Dimension() > 4) return other->Add(this);
  const IVectorD& o = *other;
  return std::make_unique<Vector4d>(X + o[0], Y + o[1], Z + o[2], W + o[3]);
}

std::unique_ptr<IVectorD> Vector4d::Subtract(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  // Calling Subtract on the other operand would flip the sign, hence the separate reversed
  // operation.
  if (other->Dimension() > 4) return other->SubtractedFrom(*this);
  const IVectorD& o = *other;
  return std::make_unique<Vector4d>(X - o[0], Y - o[1], Z - o[2], W - o[3]);
}

// Keeps exactly four components, so callers use it only when left has no more than that; missing
// ones of left count as 0.
std::unique_ptr<IVectorD> Vector4d::SubtractedFrom(const IVectorD& left) const {
  return std::make_unique<Vector4d>(left[0] - X, left[1] - Y, left[2] - Z, left[3] - W);
}

// Reads four components of other whatever its dimension; further ones have no counterpart here.
double Vector4d::Dot(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  const IVectorD& o = *other;
  return X * o[0] + Y * o[1] + Z * o[2] + W * o[3];
}

// A component of 0 becomes an infinity of the same sign: (2, 4, 0, 1) gives (0.5, 0.25, infinity,
// 1).
Vector4d Vector4d::CompInv() const { return {1.0 / X, 1.0 / Y, 1.0 / Z, 1.0 / W}; }
// Divides by the length to get a unit vector: (1, 1, 1, 1) has length 2 and gives four times 0.5.
// With length 0 the components become NaN.
Vector4d Vector4d::Inv() const {
  double length = Length();
  return {X / length, Y / length, Z / length, W / length};
}
Vector4d Vector4d::Abs() const { return {std::fabs(X), std::fabs(Y), std::fabs(Z), std::fabs(W)}; }
Vector4d Vector4d::NegAbs() const { return {-std::fabs(X), -std::fabs(Y), -std::fabs(Z), -std::fabs(W)}; }
Vector4d Vector4d::Offset(double offset) const { return {X + offset, Y + offset, Z + offset, W + offset}; }

// Exact, unlike operator==, and limited to Vector4d: a Vector3d or VectorNd is unequal whatever
// its components.
bool Vector4d::Equals(const IVector& obj) const {
  const auto* other = dynamic_cast<const Vector4d*>(&obj);
  if (!other) return false;
  // Below the smallest subnormal: exactly equal, and never for NaN or infinite components.
  constexpr double tiny = std::numeric_limits<double>::denorm_min();
  return std::fabs(X - other->X) < tiny && std::fabs(Y - other->Y) < tiny && std::fabs(Z - other->Z) < tiny && std::fabs(W - other->W) < tiny;
}

int32_t Vector4d::GetHashCode() const { return CommonUtil::HashCode(X, Y, Z, W); }

std::string Vector4d::ToString() const {
  return "Vector[" + sys::ToString(X) + ", " + sys::ToString(Y) + ", " + sys::ToString(Z) + ", " + sys::ToString(W) + "]";
}

Vector4d Vector4d::ComponentProduct(const Vector4d& left, const Vector4d& right) { return {left.X * right.X, left.Y * right.Y, left.Z * right.Z, left.W * right.W}; }

// W takes part in both the dot product and the lengths, so two vectors with equal X, Y and Z but
// different W can have a nonzero angle.
double Vector4d::Angle(const Vector4d& first, const Vector4d& second) {
  double cosine = Dot(first, second) / (first.Length() * second.Length());
  // Rounding can push the cosine of nearly parallel vectors just past 1.
  if (std::isfinite(cosine)) cosine = cosine > 1.0 ? 1.0 : (cosine < -1.0 ? -1.0 : cosine);
  return std::acos(cosine);
}

double Vector4d::Dot(const Vector4d& l, const Vector4d& r) { return l.X * r.X + l.Y * r.Y + l.Z * r.Z + l.W * r.W; }
double Vector4d::Distance(const Vector4d& a, const Vector4d& b) { return (b - a).Length(); }
double Vector4d::SqDistance(const Vector4d& a, const Vector4d& b) { return (b - a).SqLength(); }
Vector4d Vector4d::Lerp(const Vector4d& from, const Vector4d& to, double lerp) { return from + (to - from) * lerp; }
Vector4d Vector4d::LerpC(const Vector4d& from, const Vector4d& to, double lerp) {
  // Limits the factor to 0 through 1: 1.7 becomes 1 and -0.5 becomes 0. A NaN passes through both
  // calls and reaches the result.
  double t = VectorMath::PlatformMax(VectorMath::PlatformMin(lerp, 1.0), 0.0);
  return Lerp(from, to, t);
}
Vector4d Vector4d::Max(const Vector4d& l, const Vector4d& r) { return {VectorMath::PlatformMax(l.X, r.X), VectorMath::PlatformMax(l.Y, r.Y), VectorMath::PlatformMax(l.Z, r.Z), VectorMath::PlatformMax(l.W, r.W)}; }
Vector4d Vector4d::Min(const Vector4d& l, const Vector4d& r) { return {VectorMath::PlatformMin(l.X, r.X), VectorMath::PlatformMin(l.Y, r.Y), VectorMath::PlatformMin(l.Z, r.Z), VectorMath::PlatformMin(l.W, r.W)}; }
// With crossed bounds max decides, since Min runs last. A NaN component in any of the three
// arguments stays NaN.
Vector4d Vector4d::Clamp(const Vector4d& vector, const Vector4d& min, const Vector4d& max) { return Min(Max(vector, min), max); }
Vector4d Vector4d::LengthMax(const Vector4d& l, const Vector4d& r) { return l.SqLength() >= r.SqLength() ? l : r; }
// Ties go to the left vector; if a squared length is NaN the comparison fails and the right one is
// returned.
Vector4d Vector4d::LengthMin(const Vector4d& l, const Vector4d& r) { return l.SqLength() <= r.SqLength() ? l : r; }

bool operator==(const Vector4d& a, const Vector4d& b) {
  return CommonUtil::Equals(a.X, b.X) && CommonUtil::Equals(a.Y, b.Y) && CommonUtil::Equals(a.Z, b.Z) && CommonUtil::Equals(a.W, b.W);
}

}  // namespace Stagio_Tools::Core
