/*
 * Does the arithmetic of double vectors of any dimension, with the components in an array held
 * through a shared pointer. Reading past the end gives 0, so vectors of different sizes combine as
 * if the shorter one were padded with zeros. Add, Subtract and Dot work through the interface and
 * may hand the call to the other operand, while the static functions and operators take two
 * vectors of this type directly. Apart from Set, the operations leave their operands alone and
 * write results to a fresh array that a new vector takes over.
 */
#include "lib/math/vectors/VectorNd.h"

#include <algorithm>
#include <cmath>

#include "lib/math/CommonUtil.h"
#include "lib/math/vectors/Vector2d.h"
#include "lib/math/vectors/Vector3d.h"
#include "lib/math/vectors/Vector4d.h"
#include "lib/math/vectors/VectorMath.h"
#include "lib/math/vectors/VectorNf.h"
#include "runtime/core/Exceptions.h"
#include "runtime/text/NumberFormat.h"

namespace Stagio_Tools::Core {

namespace {
// The elements start at 0, which Zero relies on; the other callers overwrite each one.
VectorNd::Array NewArrayD(size_t n) { return std::make_shared<std::vector<double>>(n); }
}  // namespace

VectorNd::VectorNd(const std::vector<double>& values) : values_(std::make_shared<std::vector<double>>(values)) {
  if (values.empty()) throw sys::ArgumentException("A vector needs at least one dimension.", "values");
}

VectorNd VectorNd::Adopt(Array values) {
  // Unchecked for emptiness, but a missing array would fail only later, at the first read.
  if (!values) throw sys::ArgumentNullException("values");
  return VectorNd(std::move(values));
}

// Reads the key that GetObjectData writes, so the two names must change together.
VectorNd::VectorNd(const sys::SerializationInfo& info, sys::StreamingContext) : values_(info.GetDoubleArray("values")) {
  if (!values_) throw sys::SerializationException("The entry \"values\" holds no components.");
}

void VectorNd::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext) const { info.AddValue("values", values_); }

VectorNd::~VectorNd() = default;

// Widening float to double is exact and allowed inside braces, so no casts are needed here.
VectorNd::VectorNd(engine::Vector2 v) : values_(std::make_shared<std::vector<double>>(std::vector<double>{v.x, v.y})) {}
VectorNd::VectorNd(engine::Vector3 v) : values_(std::make_shared<std::vector<double>>(std::vector<double>{v.x, v.y, v.z})) {}
VectorNd::VectorNd(engine::Vector4 v) : values_(std::make_shared<std::vector<double>>(std::vector<double>{v.x, v.y, v.z, v.w})) {}
VectorNd::VectorNd(const Vector2d& v) : values_(std::make_shared<std::vector<double>>(std::vector<double>{v.X, v.Y})) {}
VectorNd::VectorNd(const Vector3d& v) : values_(std::make_shared<std::vector<double>>(std::vector<double>{v.X, v.Y, v.Z})) {}
VectorNd::VectorNd(const Vector4d& v) : values_(std::make_shared<std::vector<double>>(std::vector<double>{v.X, v.Y, v.Z, v.W})) {}
VectorNd::VectorNd(const VectorNf& v) : values_(std::make_shared<std::vector<double>>(v.Values().begin(), v.Values().end())) {}

// Goes through operator[], so a short vector is filled with zeros and a long one is cut: [1, 2]
// becomes (1, 2, 0) as a Vector3d, and [1, 2, 3] becomes (1, 2) as a Vector2d.
VectorNd::operator Vector2d() const { return {(*this)[0], (*this)[1]}; }
VectorNd::operator Vector3d() const { return {(*this)[0], (*this)[1], (*this)[2]}; }
VectorNd::operator Vector4d() const { return {(*this)[0], (*this)[1], (*this)[2], (*this)[3]}; }
// The casts are required because braces reject an implicit narrowing from double to float.
VectorNd::operator engine::Vector2() const { return {static_cast<float>((*this)[0]), static_cast<float>((*this)[1])}; }
VectorNd::operator engine::Vector3() const { return {static_cast<float>((*this)[0]), static_cast<float>((*this)[1]), static_cast<float>((*this)[2])}; }
VectorNd::operator engine::Vector4() const {
  return {static_cast<float>((*this)[0]), static_cast<float>((*this)[1]), static_cast<float>((*this)[2]), static_cast<float>((*this)[3])};
}

// One dimension is enough: the missing components read as 0, so adding this to a vector of any
// size gives that vector's components back.
VectorNd VectorNd::Zero() { return VectorNd(NewArrayD(1)); }

// Comparing the squared length with 1 gives the same answer as the length would, without a square
// root.
bool VectorNd::IsNormalized() const { return CommonUtil::Equals(SqLength(), double(1)); }
bool VectorNd::IsZero() const { return CommonUtil::Equals(SqLength(), double(0)); }
bool VectorNd::IsInfinity() const { return std::any_of(values_->begin(), values_->end(), [](auto v) { return std::isinf(v); }); }
bool VectorNd::IsNaN() const { return std::any_of(values_->begin(), values_->end(), [](auto v) { return std::isnan(v); }); }

// Only a negative index throws. On [7, 8], index 1 gives 8 and index 5 gives 0, and the mixed-size
// operations depend on that 0.
double VectorNd::operator[](int32_t index) const {
  if (index < 0) throw sys::ArgumentOutOfRangeException("index", "The index must be positive.");
  return static_cast<size_t>(index) < values_->size() ? (*values_)[static_cast<size_t>(index)] : double(0);
}

// Stricter than reading: the array does not grow, so an index at or past the dimension throws
// instead of being ignored.
void VectorNd::Set(int32_t index, double value) {
  if (index < 0) throw sys::ArgumentOutOfRangeException("index", "The index must be positive.");
  if (index >= Dimension()) throw sys::ArgumentOutOfRangeException("index", "The index must be less than the dimension.");
  (*values_)[static_cast<size_t>(index)] = value;
}

// Large components overflow to infinity before any root is taken: 1e200 squared is already beyond
// the range of a double.
double VectorNd::SqLength() const {
  double sum = 0;
  for (auto v : *values_) sum += v * v;
  return sum;
}

double VectorNd::Length() const { return std::sqrt(SqLength()); }

// The operand with more dimensions does the work, so the result keeps all components. The test is
// strict, so equal sizes stay here and two vectors cannot pass the call back and forth. The loop
// may read the other vector past its end and needs a 0 there.
std::unique_ptr<IVectorD> VectorNd::Add(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  int32_t n = Dimension();
  if (n < other->Dimension()) return other->Add(this);
  Array result = NewArrayD(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = (*values_)[i] + (*other)[i];
  return std::make_unique<VectorNd>(VectorNd(std::move(result)));
}

// Order matters in a subtraction, so the longer operand is asked for the reversed form instead of
// Subtract. [5] minus [1, 2] calls SubtractedFrom on [1, 2], which gives [5 - 1, 0 - 2] = [4, -2].
std::unique_ptr<IVectorD> VectorNd::Subtract(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  int32_t n = Dimension();
  if (n < other->Dimension()) return other->SubtractedFrom(*this);
  Array result = NewArrayD(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = (*values_)[i] - (*other)[i];
  return std::make_unique<VectorNd>(VectorNd(std::move(result)));
}

// The result has this vector's dimension, so any further components of left would be dropped.
// Subtract calls it only when left is the shorter one.
std::unique_ptr<IVectorD> VectorNd::SubtractedFrom(const IVectorD& left) const {
  int32_t n = Dimension();
  Array result = NewArrayD(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = left[i] - (*values_)[i];
  return std::make_unique<VectorNd>(VectorNd(std::move(result)));
}

// Hands over in the opposite direction to Add: the shorter operand runs the loop, since the
// components beyond it would only be multiplied by 0. [1, 2, 3] with [4, 5] gives 4 + 10 = 14.
double VectorNd::Dot(const IVectorD* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  int32_t n = Dimension();
  if (other->Dimension() < n) return other->Dot(this);
  double sum = 0;
  for (int32_t i = 0; i < n; ++i) sum += (*values_)[i] * (*other)[i];
  return sum;
}

// Takes the reciprocal of each component, so [2, 4] becomes [0.5, 0.25]. A zero component gives an
// infinity, not an exception.
VectorNd VectorNd::CompInv() const {
  Array result = NewArrayD(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = double(1) / (*values_)[i];
  return VectorNd(std::move(result));
}

// Divides by the length, which gives a vector of length 1 in the same direction: [3, 4] has length
// 5 and becomes [0.6, 0.8]. A zero vector divides 0 by 0 and yields NaN components.
VectorNd VectorNd::Inv() const {
  double length = Length();
  Array result = NewArrayD(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = (*values_)[i] / length;
  return VectorNd(std::move(result));
}

VectorNd VectorNd::Abs() const {
  Array result = NewArrayD(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = std::fabs((*values_)[i]);
  return VectorNd(std::move(result));
}

// Makes each component zero or negative whatever its sign was: [3, -4] becomes [-3, -4].
VectorNd VectorNd::NegAbs() const {
  Array result = NewArrayD(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = -std::fabs((*values_)[i]);
  return VectorNd(std::move(result));
}

// The cast fails for any other vector type, so a float vector with the same components is not
// equal.
bool VectorNd::Equals(const IVector& obj) const {
  const auto* other = dynamic_cast<const VectorNd*>(&obj);
  return other && *this == *other;
}

int32_t VectorNd::GetHashCode() const { return CommonUtil::HashCode(*values_); }

std::string VectorNd::ToString() const {
  std::string text = "VectorNd[";
  for (size_t i = 0; i < values_->size(); ++i) {
    if (i > 0) text += ", ";
    text += sys::ToString((*values_)[i]);
  }
  return text + "]";
}

// Stops at the shorter vector, so both arrays can be read directly without the bounds handling of
// operator[].
double VectorNd::DotP(const VectorNd& left, const VectorNd& right) {
  int32_t n = std::min(left.Dimension(), right.Dimension());
  double sum = 0;
  for (int32_t i = 0; i < n; ++i) sum += (*left.values_)[i] * (*right.values_)[i];
  return sum;
}

// A missing component takes part as 0 and can win: for [-1] and [-2, -3] the second step compares
// 0 with -3.
VectorNd VectorNd::Max(const VectorNd& left, const VectorNd& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  auto result = NewArrayD(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = VectorMath::PlatformMax(left[i], right[i]);
  return VectorNd::Adopt(std::move(result));
}

// The padding counts here too: for [1] and [2, 3] the second step compares 0 with 3.
VectorNd VectorNd::Min(const VectorNd& left, const VectorNd& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  auto result = NewArrayD(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = VectorMath::PlatformMin(left[i], right[i]);
  return VectorNd::Adopt(std::move(result));
}

// Both sides are read through operator[], so either may be the shorter: [1] + [2, 3] gives [3, 3].
VectorNd operator+(const VectorNd& left, const VectorNd& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  auto result = NewArrayD(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = left[i] + right[i];
  return VectorNd::Adopt(std::move(result));
}

VectorNd operator-(const VectorNd& left, const VectorNd& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  auto result = NewArrayD(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = left[i] - right[i];
  return VectorNd::Adopt(std::move(result));
}

VectorNd operator-(const VectorNd& v) {
  auto result = NewArrayD(v.values_->size());
  for (size_t i = 0; i < v.values_->size(); ++i) (*result)[i] = -(*v.values_)[i];
  return VectorNd::Adopt(std::move(result));
}

VectorNd operator*(const VectorNd& left, double right) {
  auto result = NewArrayD(left.values_->size());
  for (size_t i = 0; i < left.values_->size(); ++i) (*result)[i] = (*left.values_)[i] * right;
  return VectorNd::Adopt(std::move(result));
}

// Trailing zeros make no difference: [1, 2] against [1, 2, 0] compares the absent third component
// as 0 with 0.
bool operator==(const VectorNd& left, const VectorNd& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  for (int32_t i = 0; i < n; ++i) {
    if (!CommonUtil::Equals(left[i], right[i])) return false;
  }
  return true;
}

}  // namespace Stagio_Tools::Core
