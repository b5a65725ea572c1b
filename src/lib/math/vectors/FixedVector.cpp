/*
 * Computes the vector operations once for the sizes 2, 3 and 4, and instantiates all three at the
 * end. Component-wise results are mostly built by Each, which calls a lambda for each index and
 * stores the value through At. Operations on two vectors of the same type return values. The
 * IVectorD overloads instead return heap objects and hand the work to the operand with more
 * dimensions, so that no component is lost.
 */
#include "lib/math/vectors/FixedVector.h"

#include <cmath>
#include <limits>

#include "lib/math/CommonUtil.h"
#include "lib/math/NaN.h"
#include "lib/math/vectors/VectorMath.h"
#include "runtime/core/Exceptions.h"
#include "runtime/text/NumberFormat.h"

namespace Stagio_Tools::Core {

namespace {
// Entry names by component index. Reading and writing share this table, so changing a name makes
// entries stored under the old one unreachable.
constexpr const char* kNames[] = {"X", "Y", "Z", "W"};
}  // namespace

template <>
const Vector2d Vector2d::Zero{0, 0};
template <>
const Vector2d Vector2d::One{1, 1};
template <>
const Vector2d Vector2d::NaN{kNaNd, kNaNd};
template <>
const Vector3d Vector3d::Zero{0, 0, 0};
template <>
const Vector3d Vector3d::One{1, 1, 1};
template <>
const Vector3d Vector3d::NaN{kNaNd, kNaNd, kNaNd};
template <>
const Vector4d Vector4d::Zero{0, 0, 0, 0};
template <>
const Vector4d Vector4d::One{1, 1, 1, 1};
template <>
const Vector4d Vector4d::NaN{kNaNd, kNaNd, kNaNd, kNaNd};
// The header can only declare these axes, because FixedVector<3> is still incomplete inside its
// own base class.
const Vector3d FixedVectorFields<3>::Right{1, 0, 0};
const Vector3d FixedVectorFields<3>::Left{-1, 0, 0};
const Vector3d FixedVectorFields<3>::Up{0, 1, 0};
const Vector3d FixedVectorFields<3>::Down{0, -1, 0};
const Vector3d FixedVectorFields<3>::Forward{0, 0, 1};
const Vector3d FixedVectorFields<3>::Back{0, 0, -1};

template <int N>
FixedVector<N>::~FixedVector() = default;

template <int N>
FixedVector<N>::FixedVector(const sys::SerializationInfo& info, sys::StreamingContext) {
  for (int32_t i = 0; i < N; ++i) At(i) = info.GetDouble(kNames[i]);
}

template <int N>
void FixedVector<N>::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext) const {
  for (int32_t i = 0; i < N; ++i) info.AddValue(kNames[i], Get(i));
}

template <int N>
FixedVector<N>::FixedVector(engine::Vector3 v) {
  const float c[] = {v.x, v.y, v.z};
  // Stops at the shorter of the two sizes: a 2-component vector drops z, and a 4-component one
  // keeps W at its default 0.
  for (int32_t i = 0; i < (N < 3 ? N : 3); ++i) At(i) = c[i];
}

template <int N>
FixedVector<N>::FixedVector(engine::Vector4 v) {
  const float c[] = {v.x, v.y, v.z, v.w};
  for (int32_t i = 0; i < N; ++i) At(i) = c[i];
}

template <int N>
FixedVector<N>::operator engine::Vector2() const {
  return {static_cast<float>(Get(0)), static_cast<float>(Get(1))};
}

template <int N>
FixedVector<N>::operator engine::Vector3() const {
  // The size test is needed because Get(2) on a 2-component vector would fall through to Y instead
  // of giving 0.
  return {static_cast<float>(Get(0)), static_cast<float>(Get(1)), N >= 3 ? static_cast<float>(Get(2)) : 0.0f};
}

template <int N>
FixedVector<N>::operator engine::Vector4() const {
  return {static_cast<float>(Get(0)), static_cast<float>(Get(1)), N >= 3 ? static_cast<float>(Get(2)) : 0.0f,
          N >= 4 ? static_cast<float>(Get(3)) : 0.0f};
}

// Tests the squared length, which is 1 exactly when the length is 1, and so saves the square root.
template <int N>
bool FixedVector<N>::IsNormalized() const { return CommonUtil::Equals(SqLength(), 1.0); }
// The tolerance applies to the squared length, so small nonzero vectors count as zero too: a lone
// component of 1e-5 squares to 1e-10.
template <int N>
bool FixedVector<N>::IsZero() const { return CommonUtil::Equals(SqLength(), 0.0); }

template <int N>
bool FixedVector<N>::IsInfinity() const {
  for (int32_t i = 0; i < N; ++i) {
    if (std::isinf(Get(i))) return true;
  }
  return false;
}

template <int N>
bool FixedVector<N>::IsNaN() const {
  for (int32_t i = 0; i < N; ++i) {
    if (std::isnan(Get(i))) return true;
  }
  return false;
}

template <int N>
double FixedVector<N>::operator[](int32_t index) const {
  if (index >= 0 && index < N) return Get(index);
  if (index < 0) throw sys::ArgumentOutOfRangeException("index", "The index must be positive.");
  // Reading 0 here lets a shorter vector stand in for a longer one padded with zeros, which the
  // mixed-dimension operations rely on.
  return 0.0;
}

template <int N>
double FixedVector<N>::Length() const { return std::sqrt(SqLength()); }

template <int N>
std::unique_ptr<IVectorD> FixedVector<N>::Add(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  // Swapping the operands is harmless for a sum. The strict comparison matters: with >=, two
  // vectors of equal size would call each other forever. (1, 2) + (10, 20, 30) runs in the longer
  // vector and gives (11, 22, 30).
  if (other->Dimension() > N) return other->Add(this);
  const IVectorD& o = *other;
  return std::make_unique<FixedVector>(Each([&](int32_t i) { return Get(i) + o[i]; }));
}

template <int N>
std::unique_ptr<IVectorD> FixedVector<N>::Subtract(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  // A difference cannot simply be swapped, so the longer operand is asked for left - this: (1, 2)
  // - (10, 20, 30) gives (-9, -18, -30).
  if (other->Dimension() > N) return other->SubtractedFrom(*this);
  const IVectorD& o = *other;
  return std::make_unique<FixedVector>(Each([&](int32_t i) { return Get(i) - o[i]; }));
}

// Gives N components whatever the size of left, so a longer left would lose its tail. Subtract
// calls it only when left is the shorter one.
template <int N>
std::unique_ptr<IVectorD> FixedVector<N>::SubtractedFrom(const IVectorD& left) const {
  return std::make_unique<FixedVector>(Each([&](int32_t i) { return left[i] - Get(i); }));
}

template <int N>
double FixedVector<N>::Dot(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  const IVectorD& o = *other;
  double sum = Get(0) * o[0];
  // Extra components of a longer other are never read, as they would be multiplied by 0. A NaN
  // among them therefore does not reach the sum.
  for (int32_t i = 1; i < N; ++i) sum += Get(i) * o[i];
  return sum;
}

// The reciprocal of each component, unlike Inv: (2, 4) gives (0.5, 0.25), and a 0 component gives
// an infinity.
template <int N>
FixedVector<N> FixedVector<N>::CompInv() const {
  return Each([&](int32_t i) { return 1.0 / Get(i); });
}

// Scales to length 1 and does not take reciprocals: (3, 4) has length 5 and gives (0.6, 0.8).
template <int N>
FixedVector<N> FixedVector<N>::Inv() const {
  double length = Length();
  return Each([&](int32_t i) { return Get(i) / length; });
}

template <int N>
FixedVector<N> FixedVector<N>::Abs() const {
  return Each([&](int32_t i) { return std::fabs(Get(i)); });
}

template <int N>
FixedVector<N> FixedVector<N>::NegAbs() const {
  return Each([&](int32_t i) { return -std::fabs(Get(i)); });
}

template <int N>
FixedVector<N> FixedVector<N>::Offset(double offset) const {
  return Each([&](int32_t i) { return Get(i) + offset; });
}

template <int N>
bool FixedVector<N>::Equals(const IVector& obj) const {
  // The class is final, so the cast succeeds only for the same N; a Vector2d never equals a
  // Vector3d with Z 0.
  const auto* other = dynamic_cast<const FixedVector*>(&obj);
  if (!other) return false;
  // Below the smallest subnormal: exactly equal, and never for NaN or infinite components.
  constexpr double tiny = std::numeric_limits<double>::denorm_min();
  for (int32_t i = 0; i < N; ++i) {
    // Written as a negated < so that a NaN difference, which also comes from infinity minus
    // infinity, counts as unequal. A plain >= would let it pass.
    if (!(std::fabs(Get(i) - other->Get(i)) < tiny)) return false;
  }
  return true;
}

template <int N>
int32_t FixedVector<N>::GetHashCode() const {
  // The branches must be if constexpr, since Z and W do not exist as fields in the smaller sizes
  // and would not compile there.
  if constexpr (N == 2) {
    return CommonUtil::HashCode(this->X, this->Y);
  } else if constexpr (N == 3) {
    return CommonUtil::HashCode(this->X, this->Y, this->Z);
  } else {
    return CommonUtil::HashCode(this->X, this->Y, this->Z, this->W);
  }
}

template <int N>
std::string FixedVector<N>::ToString() const {
  std::string text = "Vector[" + sys::ToString(Get(0));
  for (int32_t i = 1; i < N; ++i) text += ", " + sys::ToString(Get(i));
  return text + "]";
}

template <int N>
FixedVector<N> FixedVector<N>::ComponentProduct(const FixedVector& left, const FixedVector& right) {
  return Each([&](int32_t i) { return left.Get(i) * right.Get(i); });
}

template <int N>
FixedVector<N> FixedVector<N>::Cross(const FixedVector& l, const FixedVector& r)
  requires(N == 3)
{
  // The order of the operands sets the sign: Right x Up gives (0, 0, 1), which is Forward, and Up
  // x Right gives Back.
  return {l.Y * r.Z - l.Z * r.Y, l.Z * r.X - l.X * r.Z, l.X * r.Y - l.Y * r.X};
}

template <int N>
FixedVector<N> FixedVector<N>::BaryCentric(const FixedVector& a, const FixedVector& b, const FixedVector& c, double u, double v)
  requires(N == 3)
{
  // The weights are 1 - u - v for a, u for b and v for c, so u = 1, v = 0 gives b. Nothing is
  // clamped: u + v above 1 lands beyond the edge from b to c.
  return a + (b - a) * u + (c - a) * v;
}

template <int N>
double FixedVector<N>::Angle(const FixedVector& first, const FixedVector& second) {
  // A zero-length operand makes this 0 / 0; the NaN passes the finite test below untouched and
  // comes out of acos.
  double cosine = Dot(first, second) / (first.Length() * second.Length());
  // Rounding can push the cosine of nearly parallel vectors just past 1.
  if (std::isfinite(cosine)) cosine = cosine > 1.0 ? 1.0 : (cosine < -1.0 ? -1.0 : cosine);
  return std::acos(cosine);
}

template <int N>
double FixedVector<N>::Dot(const FixedVector& l, const FixedVector& r) {
  double sum = l.Get(0) * r.Get(0);
  for (int32_t i = 1; i < N; ++i) sum += l.Get(i) * r.Get(i);
  return sum;
}

template <int N>
double FixedVector<N>::Distance(const FixedVector& a, const FixedVector& b) { return (b - a).Length(); }
template <int N>
double FixedVector<N>::SqDistance(const FixedVector& a, const FixedVector& b) { return (b - a).SqLength(); }

template <int N>
FixedVector<N> FixedVector<N>::Lerp(const FixedVector& from, const FixedVector& to, double lerp) {
  // The factor is not limited: from 2 to 6, 0.25 gives 3 and 1.5 extrapolates to 8.
  return from + (to - from) * lerp;
}

template <int N>
FixedVector<N> FixedVector<N>::LerpC(const FixedVector& from, const FixedVector& to, double lerp) {
  double t = VectorMath::PlatformMax(VectorMath::PlatformMin(lerp, 1.0), 0.0);
  return Lerp(from, to, t);
}

// Works per component, so the result may be neither operand: (1, 5) and (3, 2) give (3, 5).
template <int N>
FixedVector<N> FixedVector<N>::Max(const FixedVector& l, const FixedVector& r) {
  return Each([&](int32_t i) { return VectorMath::PlatformMax(l.Get(i), r.Get(i)); });
}

template <int N>
FixedVector<N> FixedVector<N>::Min(const FixedVector& l, const FixedVector& r) {
  return Each([&](int32_t i) { return VectorMath::PlatformMin(l.Get(i), r.Get(i)); });
}

template <int N>
FixedVector<N> FixedVector<N>::Clamp(const FixedVector& vector, const FixedVector& min, const FixedVector& max) {
  // The upper bound is applied last and wins if the bounds cross: 0 with min 5 and max 3 becomes
  // 5, then 3.
  return Min(Max(vector, min), max);
}

template <int N>
FixedVector<N> FixedVector<N>::LengthMax(const FixedVector& l, const FixedVector& r) {
  // A tie returns l, here and in LengthMin. A NaN length fails the comparison and returns r.
  return l.SqLength() >= r.SqLength() ? l : r;
}

template <int N>
FixedVector<N> FixedVector<N>::LengthMin(const FixedVector& l, const FixedVector& r) {
  return l.SqLength() <= r.SqLength() ? l : r;
}

// Backs == and !=. Vectors equal here may still differ under Equals and hash differently, so the
// two kinds of equality must not be mixed for hashed keys.
template <int N>
bool FixedVector<N>::AreEqual(const FixedVector& a, const FixedVector& b) {
  for (int32_t i = 0; i < N; ++i) {
    if (!CommonUtil::Equals(a.Get(i), b.Get(i))) return false;
  }
  return true;
}

// These must follow every member definition above, and they match the extern template lines in the
// header, which keep other units from instantiating the members themselves. Members that require N
// == 3 are instantiated only for size 3.
template struct FixedVector<2>;
template struct FixedVector<3>;
template struct FixedVector<4>;

}  // namespace Stagio_Tools::Core
