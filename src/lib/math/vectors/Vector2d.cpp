/*
 * Implements a vector of two doubles with each operation written out on X and Y. Mixed-dimension
 * sums and differences check for null first, then pass to the other operand if it has more than
 * two components. Equality comes in two strengths: Equals is exact and goes with the hash, while
 * == allows a tolerance.
 */
#include "lib/math/vectors/Vector2d.h"

#include <cmath>
#include <limits>

#include "lib/math/CommonUtil.h"
#include "lib/math/NaN.h"
#include "lib/math/vectors/VectorMath.h"
#include "lib/math/vectors/Vector3d.h"
#include "lib/math/vectors/Vector4d.h"
#include "runtime/core/Exceptions.h"
#include "runtime/text/NumberFormat.h"

namespace Stagio_Tools::Core {

const Vector2d Vector2d::Zero{0, 0};
const Vector2d Vector2d::One{1, 1};
const Vector2d Vector2d::NaN{kNaNd, kNaNd};

Vector2d::~Vector2d() = default;

// Reads the same two entry names that GetObjectData writes; the pair must change together.
Vector2d::Vector2d(const sys::SerializationInfo& info, sys::StreamingContext)
    : X(info.GetDouble("X")), Y(info.GetDouble("Y")) {}

void Vector2d::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext) const {
  info.AddValue("X", X);
  info.AddValue("Y", Y);
}

// Keeps X and Y and drops the remaining components, as does the conversion from Vector4d below.
Vector2d::Vector2d(const Vector3d& v) : X(v.X), Y(v.Y) {}
Vector2d::Vector2d(const Vector4d& v) : X(v.X), Y(v.Y) {}
// The engine's vectors hold floats, so these conversions round each double, and the components
// this vector lacks become 0.
Vector2d::operator engine::Vector2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
Vector2d::operator engine::Vector3() const { return {static_cast<float>(X), static_cast<float>(Y), 0.0f}; }
Vector2d::operator engine::Vector4() const { return {static_cast<float>(X), static_cast<float>(Y), 0.0f, 0.0f}; }

bool Vector2d::IsNormalized() const { return CommonUtil::Equals(SqLength(), 1.0); }
// The squared length is compared, so a short but nonzero vector can pass: (1e-5, 0) gives 1e-10.
bool Vector2d::IsZero() const { return CommonUtil::Equals(SqLength(), 0.0); }
bool Vector2d::IsInfinity() const { return std::isinf(X) || std::isinf(Y); }
bool Vector2d::IsNaN() const { return std::isnan(X) || std::isnan(Y); }

double Vector2d::operator[](int32_t index) const {
  switch (index) {
    case 0: return X;
    case 1: return Y;
    default:
      // Only negative indexes raise; 2 and above read as 0, so that this vector can be combined
      // with longer ones.
      if (index < 0) throw sys::ArgumentOutOfRangeException("index", "The index must be positive.");
      return 0.0;
  }
}

double Vector2d::Length() const { return std::sqrt(SqLength()); }

std::unique_ptr<IVectorD> Vector2d::Add(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  // The longer operand builds the result, which keeps its extra components. Equal sizes must stay
  // here, or the two operands would keep calling each other.
  if (other->Dimension() > 2) return other->Add(this);
  const IVectorD& o = *other;
  return std::make_unique<Vector2d>(X + o[0], Y + o[1]);
}

std::unique_ptr<IVectorD> Vector2d::Subtract(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  // Subtraction depends on the order, so the longer operand computes this - other through
  // SubtractedFrom: (5, 5) - (1, 2, 3) gives (4, 3, -3).
  if (other->Dimension() > 2) return other->SubtractedFrom(*this);
  const IVectorD& o = *other;
  return std::make_unique<Vector2d>(X - o[0], Y - o[1]);
}

std::unique_ptr<IVectorD> Vector2d::SubtractedFrom(const IVectorD& left) const {
  // Reads only two components of left; Subtract gets here only when left has fewer dimensions than
  // this vector.
  return std::make_unique<Vector2d>(left[0] - X, left[1] - Y);
}

double Vector2d::Dot(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  const IVectorD& o = *other;
  // Components of other past the second would meet a 0 and are skipped: (1, 2) with (3, 4, 5)
  // gives 3 + 8 = 11.
  return X * o[0] + Y * o[1];
}

// Reciprocals per component, with an infinity for a 0; Inv below divides by the length instead.
Vector2d Vector2d::CompInv() const { return {1.0 / X, 1.0 / Y}; }
Vector2d Vector2d::Inv() const {
  double length = Length();
  // No test for a zero length: the zero vector gives 0 / 0, so both components become NaN.
  return {X / length, Y / length};
}
Vector2d Vector2d::Abs() const { return {std::fabs(X), std::fabs(Y)}; }
Vector2d Vector2d::NegAbs() const { return {-std::fabs(X), -std::fabs(Y)}; }
Vector2d Vector2d::Offset(double offset) const { return {X + offset, Y + offset}; }

bool Vector2d::Equals(const IVector& obj) const {
  const auto* other = dynamic_cast<const Vector2d*>(&obj);
  if (!other) return false;
  // Below the smallest subnormal: exactly equal, and never for NaN or infinite components.
  constexpr double tiny = std::numeric_limits<double>::denorm_min();
  // A NaN difference fails <, so vectors with NaN, or with infinities at the same place, are
  // unequal even to themselves.
  return std::fabs(X - other->X) < tiny && std::fabs(Y - other->Y) < tiny;
}

int32_t Vector2d::GetHashCode() const { return CommonUtil::HashCode(X, Y); }

std::string Vector2d::ToString() const {
  return "Vector[" + sys::ToString(X) + ", " + sys::ToString(Y) + "]";
}

Vector2d Vector2d::ComponentProduct(const Vector2d& left, const Vector2d& right) { return {left.X * right.X, left.Y * right.Y}; }

double Vector2d::Angle(const Vector2d& first, const Vector2d& second) {
  // With a zero-length operand this is NaN, which skips the clamp and is returned by acos.
  double cosine = Dot(first, second) / (first.Length() * second.Length());
  // Rounding can push the cosine of nearly parallel vectors just past 1.
  if (std::isfinite(cosine)) cosine = cosine > 1.0 ? 1.0 : (cosine < -1.0 ? -1.0 : cosine);
  return std::acos(cosine);
}

double Vector2d::Dot(const Vector2d& l, const Vector2d& r) { return l.X * r.X + l.Y * r.Y; }
double Vector2d::Distance(const Vector2d& a, const Vector2d& b) { return (b - a).Length(); }
// Saves the square root, and orders distances the same way as Distance does.
double Vector2d::SqDistance(const Vector2d& a, const Vector2d& b) { return (b - a).SqLength(); }
// Takes any factor: below 0 or above 1 it extrapolates past the ends.
Vector2d Vector2d::Lerp(const Vector2d& from, const Vector2d& to, double lerp) { return from + (to - from) * lerp; }
Vector2d Vector2d::LerpC(const Vector2d& from, const Vector2d& to, double lerp) {
  // Limits the factor to 0 through 1, so 1.5 becomes 1 and the result stays between the ends.
  double t = VectorMath::PlatformMax(VectorMath::PlatformMin(lerp, 1.0), 0.0);
  return Lerp(from, to, t);
}
Vector2d Vector2d::Max(const Vector2d& l, const Vector2d& r) { return {VectorMath::PlatformMax(l.X, r.X), VectorMath::PlatformMax(l.Y, r.Y)}; }
Vector2d Vector2d::Min(const Vector2d& l, const Vector2d& r) { return {VectorMath::PlatformMin(l.X, r.X), VectorMath::PlatformMin(l.Y, r.Y)}; }
// If min exceeds max, max wins because it is applied last.
Vector2d Vector2d::Clamp(const Vector2d& vector, const Vector2d& min, const Vector2d& max) { return Min(Max(vector, min), max); }
// Comparing squares picks the same vector as comparing lengths; a tie returns l in both functions.
Vector2d Vector2d::LengthMax(const Vector2d& l, const Vector2d& r) { return l.SqLength() >= r.SqLength() ? l : r; }
Vector2d Vector2d::LengthMin(const Vector2d& l, const Vector2d& r) { return l.SqLength() <= r.SqLength() ? l : r; }

// Being tolerant, this can hold for vectors that Equals tells apart and that hash differently.
bool operator==(const Vector2d& a, const Vector2d& b) {
  return CommonUtil::Equals(a.X, b.X) && CommonUtil::Equals(a.Y, b.Y);
}

}  // namespace Stagio_Tools::Core
