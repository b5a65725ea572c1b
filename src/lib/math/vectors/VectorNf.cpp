/*
 * Does the arithmetic of float vectors of any dimension, following the same scheme as VectorNd:
 * components sit in an array behind a shared pointer, and reads past the end give 0. Interface
 * calls may pass the work to the other operand, chosen by dimension, while the static functions
 * and operators loop over two vectors of this type themselves. Results go to a newly made array,
 * and the operands stay unchanged. Sums are kept in float, so they round and overflow much earlier
 * than the double version.
 */
#include "lib/math/vectors/VectorNf.h"

#include <algorithm>
#include <cmath>

#include "lib/math/CommonUtil.h"
#include "lib/math/vectors/Vector2d.h"
#include "lib/math/vectors/Vector3d.h"
#include "lib/math/vectors/Vector4d.h"
#include "lib/math/vectors/VectorMath.h"
#include "lib/math/vectors/VectorNd.h"
#include "runtime/core/Exceptions.h"
#include "runtime/text/NumberFormat.h"

namespace Stagio_Tools::Core {

namespace {
// Elements start at 0; Zero returns them as they are, and the other callers fill in each one.
VectorNf::Array NewArrayF(size_t n) { return std::make_shared<std::vector<float>>(n); }
}  // namespace

VectorNf::VectorNf(const std::vector<float>& values) : values_(std::make_shared<std::vector<float>>(values)) {
  if (values.empty()) throw sys::ArgumentException("A vector needs at least one dimension.", "values");
}

VectorNf VectorNf::Adopt(Array values) {
  // Unchecked for emptiness, but a missing array would fail only later, at the first read.
  if (!values) throw sys::ArgumentNullException("values");
  return VectorNf(std::move(values));
}

// The key must stay the same as the one in GetObjectData, or stored vectors can no longer be read
// back.
VectorNf::VectorNf(const sys::SerializationInfo& info, sys::StreamingContext) : values_(info.GetSingleArray("values")) {
  if (!values_) throw sys::SerializationException("The entry \"values\" holds no components.");
}

void VectorNf::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext) const { info.AddValue("values", values_); }

VectorNf::~VectorNf() = default;

VectorNf::VectorNf(engine::Vector2 v) : values_(std::make_shared<std::vector<float>>(std::vector<float>{v.x, v.y})) {}
VectorNf::VectorNf(engine::Vector3 v) : values_(std::make_shared<std::vector<float>>(std::vector<float>{v.x, v.y, v.z})) {}
VectorNf::VectorNf(engine::Vector4 v) : values_(std::make_shared<std::vector<float>>(std::vector<float>{v.x, v.y, v.z, v.w})) {}
// Braces do not accept a double where a float is expected, so each component is cast. Digits
// beyond float precision are lost: 16777217 becomes 16777216.
VectorNf::VectorNf(const Vector2d& v) : values_(std::make_shared<std::vector<float>>(std::vector<float>{static_cast<float>(v.X), static_cast<float>(v.Y)})) {}
VectorNf::VectorNf(const Vector3d& v) : values_(std::make_shared<std::vector<float>>(std::vector<float>{static_cast<float>(v.X), static_cast<float>(v.Y), static_cast<float>(v.Z)})) {}
VectorNf::VectorNf(const Vector4d& v) : values_(std::make_shared<std::vector<float>>(std::vector<float>{static_cast<float>(v.X), static_cast<float>(v.Y), static_cast<float>(v.Z), static_cast<float>(v.W)})) {}
// The iterator pair converts element by element, narrowing each double to float, and keeps the
// dimension of the source.
VectorNf::VectorNf(const VectorNd& v) : values_(std::make_shared<std::vector<float>>(v.Values().begin(), v.Values().end())) {}

// Missing components become 0 and surplus ones are dropped: [1, 2] converts to (1, 2, 0, 0) as a
// Vector4d. Widening to double adds no precision.
VectorNf::operator Vector2d() const { return {(*this)[0], (*this)[1]}; }
VectorNf::operator Vector3d() const { return {(*this)[0], (*this)[1], (*this)[2]}; }
VectorNf::operator Vector4d() const { return {(*this)[0], (*this)[1], (*this)[2], (*this)[3]}; }
VectorNf::operator engine::Vector2() const { return {(*this)[0], (*this)[1]}; }
VectorNf::operator engine::Vector3() const { return {(*this)[0], (*this)[1], (*this)[2]}; }
VectorNf::operator engine::Vector4() const {
  return {(*this)[0], (*this)[1], (*this)[2], (*this)[3]};
}

// A single 0 stands for a zero vector of any size, because operator[] supplies the rest.
VectorNf VectorNf::Zero() { return VectorNf(NewArrayF(1)); }

// Works on the squared length, since 1 is its own square and the root can be skipped.
bool VectorNf::IsNormalized() const { return CommonUtil::Equals(SqLength(), float(1)); }
bool VectorNf::IsZero() const { return CommonUtil::Equals(SqLength(), float(0)); }
bool VectorNf::IsInfinity() const { return std::any_of(values_->begin(), values_->end(), [](auto v) { return std::isinf(v); }); }
bool VectorNf::IsNaN() const { return std::any_of(values_->begin(), values_->end(), [](auto v) { return std::isnan(v); }); }

// A negative index throws, but one past the end reads as 0: on [7, 8], index 2 gives 0. The loops
// that run to the larger dimension need this.
float VectorNf::operator[](int32_t index) const {
  if (index < 0) throw sys::ArgumentOutOfRangeException("index", "The index must be positive.");
  return static_cast<size_t>(index) < values_->size() ? (*values_)[static_cast<size_t>(index)] : float(0);
}

// The float sum can lose small terms: for [4096, 1] the first square is 16777216, and adding 1 to
// it rounds back to 16777216. Components around 1e20 overflow to infinity when squared.
float VectorNf::SqLength() const {
  float sum = 0;
  for (auto v : *values_) sum += v * v;
  return sum;
}

float VectorNf::Length() const { return std::sqrt(SqLength()); }

// A shorter vector passes the call to the longer one, which is possible because addition gives the
// same result either way round. Equal sizes are handled here, so the call is not passed back. The
// other operand must read as 0 beyond its own dimension.
std::unique_ptr<IVectorF> VectorNf::Add(const IVectorF* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  int32_t n = Dimension();
  if (n < other->Dimension()) return other->Add(this);
  Array result = NewArrayF(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = (*values_)[i] + (*other)[i];
  return std::make_unique<VectorNf>(VectorNf(std::move(result)));
}

// When the other vector is longer, it computes the difference with the operands in their original
// order. [1] minus [4, 6] becomes [1 - 4, 0 - 6] = [-3, -6].
std::unique_ptr<IVectorF> VectorNf::Subtract(const IVectorF* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  int32_t n = Dimension();
  if (n < other->Dimension()) return other->SubtractedFrom(*this);
  Array result = NewArrayF(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = (*values_)[i] - (*other)[i];
  return std::make_unique<VectorNf>(VectorNf(std::move(result)));
}

// Computes left minus this vector, not the reverse, over this vector's dimension. Left may be
// shorter, as its missing components then read as 0, but components beyond this dimension are left
// out.
std::unique_ptr<IVectorF> VectorNf::SubtractedFrom(const IVectorF& left) const {
  int32_t n = Dimension();
  Array result = NewArrayF(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = left[i] - (*values_)[i];
  return std::make_unique<VectorNf>(VectorNf(std::move(result)));
}

// The operand with fewer dimensions runs the loop, so no component is read past an end. [2, 3, 9]
// with [4, 1] gives 8 + 3 = 11, and the 9 is never touched.
float VectorNf::Dot(const IVectorF* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  int32_t n = Dimension();
  if (other->Dimension() < n) return other->Dot(this);
  float sum = 0;
  for (int32_t i = 0; i < n; ++i) sum += (*values_)[i] * (*other)[i];
  return sum;
}

// Works on each component alone: [4, 0.5] becomes [0.25, 2], and a 0 turns into an infinity.
VectorNf VectorNf::CompInv() const {
  Array result = NewArrayF(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = float(1) / (*values_)[i];
  return VectorNf(std::move(result));
}

// Scales to length 1 and keeps the direction: [0, 2] has length 2 and becomes [0, 1]. With length
// 0 the components become NaN, so a caller that may hold a zero vector has to test for it first.
VectorNf VectorNf::Inv() const {
  float length = Length();
  Array result = NewArrayF(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = (*values_)[i] / length;
  return VectorNf(std::move(result));
}

VectorNf VectorNf::Abs() const {
  Array result = NewArrayF(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = std::fabs((*values_)[i]);
  return VectorNf(std::move(result));
}

// The sign of the input does not matter: both 2 and -2 become -2.
VectorNf VectorNf::NegAbs() const {
  Array result = NewArrayF(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = -std::fabs((*values_)[i]);
  return VectorNf(std::move(result));
}

// Only another VectorNf can match; a VectorNd fails the cast even when its components are the
// same.
bool VectorNf::Equals(const IVector& obj) const {
  const auto* other = dynamic_cast<const VectorNf*>(&obj);
  return other && *this == *other;
}

int32_t VectorNf::GetHashCode() const { return CommonUtil::HashCode(*values_); }

std::string VectorNf::ToString() const {
  std::string text = "VectorNf[";
  for (size_t i = 0; i < values_->size(); ++i) {
    if (i > 0) text += ", ";
    text += sys::ToString((*values_)[i]);
  }
  return text + "]";
}

// Components beyond the shorter vector are skipped, as their partner would be 0. This also keeps
// the direct array reads in range.
float VectorNf::DotP(const VectorNf& left, const VectorNf& right) {
  int32_t n = std::min(left.Dimension(), right.Dimension());
  float sum = 0;
  for (int32_t i = 0; i < n; ++i) sum += (*left.values_)[i] * (*right.values_)[i];
  return sum;
}

// Runs to the larger dimension, with 0 in place of what is missing, so a negative component
// without a partner is compared with 0.
VectorNf VectorNf::Max(const VectorNf& left, const VectorNf& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  auto result = NewArrayF(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = VectorMath::PlatformMax(left[i], right[i]);
  return VectorNf::Adopt(std::move(result));
}

// A positive component without a partner is compared with 0 here, not carried over unchanged.
VectorNf VectorNf::Min(const VectorNf& left, const VectorNf& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  auto result = NewArrayF(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = VectorMath::PlatformMin(left[i], right[i]);
  return VectorNf::Adopt(std::move(result));
}

VectorNf operator+(const VectorNf& left, const VectorNf& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  auto result = NewArrayF(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = left[i] + right[i];
  return VectorNf::Adopt(std::move(result));
}

// The result has the larger dimension whichever side it comes from: [5] - [1, 2] gives [4, -2].
VectorNf operator-(const VectorNf& left, const VectorNf& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  auto result = NewArrayF(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = left[i] - right[i];
  return VectorNf::Adopt(std::move(result));
}

VectorNf operator-(const VectorNf& v) {
  auto result = NewArrayF(v.values_->size());
  for (size_t i = 0; i < v.values_->size(); ++i) (*result)[i] = -(*v.values_)[i];
  return VectorNf::Adopt(std::move(result));
}

VectorNf operator*(const VectorNf& left, float right) {
  auto result = NewArrayF(left.values_->size());
  for (size_t i = 0; i < left.values_->size(); ++i) (*result)[i] = (*left.values_)[i] * right;
  return VectorNf::Adopt(std::move(result));
}

// Sizes need not match. The loop covers the longer vector, so [1] and [1, 3] differ at the second
// step, where 0 meets 3.
bool operator==(const VectorNf& left, const VectorNf& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  for (int32_t i = 0; i < n; ++i) {
    if (!CommonUtil::Equals(left[i], right[i])) return false;
  }
  return true;
}

}  // namespace Stagio_Tools::Core
