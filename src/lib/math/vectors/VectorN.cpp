/*
 * Implements the vector of any length for float and double over one shared component array.
 * Constructors fill or take an array, and operations compute into a fresh one before wrapping it,
 * so operands stay untouched; Set alone writes in place. The virtual Add, Subtract and Dot settle
 * unequal dimensions by passing the call to the other operand, whereas the static helpers take two
 * vectors of the same class and loop directly. The array pointer is not null once a vector is
 * built, which the methods rely on when they dereference it unchecked.
 */
#include "lib/math/vectors/VectorN.h"

#include <algorithm>
#include <cmath>

#include "lib/math/CommonUtil.h"
#include "lib/math/vectors/Vector2d.h"
#include "lib/math/vectors/Vector3d.h"
#include "lib/math/vectors/Vector4d.h"
#include "lib/math/vectors/VectorMath.h"
#include "runtime/core/Exceptions.h"
#include "runtime/text/NumberFormat.h"

namespace Stagio_Tools::Core {

namespace {
// The elements start at 0; Zero depends on that, while the other callers overwrite each one.
template <class T>
typename VectorN<T>::Array NewVectorNArray(size_t n) {
  return std::make_shared<std::vector<T>>(n);
}

template <class T>
typename VectorN<T>::Array ReadVectorNValues(const sys::SerializationInfo& info) {
  // Decided at compile time, so the branch for the other element type is discarded and its array
  // type need not convert.
  if constexpr (std::is_same_v<T, float>) {
    return info.GetSingleArray("values");
  } else {
    return info.GetDoubleArray("values");
  }
}
}  // namespace

template <class T>
VectorN<T>::VectorN(const std::vector<T>& values) : values_(std::make_shared<std::vector<T>>(values)) {
  if (values.empty()) throw sys::ArgumentException("A vector needs at least one dimension.", "values");
}

template <class T>
VectorN<T> VectorN<T>::Adopt(Array values) {
  // Unchecked for emptiness, but a missing array would fail only later, at the first read.
  if (!values) throw sys::ArgumentNullException("values");
  return VectorN(std::move(values));
}

template <class T>
VectorN<T>::VectorN(const sys::SerializationInfo& info, sys::StreamingContext) : values_(ReadVectorNValues<T>(info)) {
  // Checked here because later reads dereference the pointer without a test.
  if (!values_) throw sys::SerializationException("The entry \"values\" holds no components.");
}

template <class T>
void VectorN<T>::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext) const { info.AddValue("values", values_); }

template <class T>
VectorN<T>::~VectorN() = default;

// In this and the following constructors the braces list the components; parentheses would mean a
// count and a fill value.
template <class T>
VectorN<T>::VectorN(engine::Vector2 v) : values_(std::make_shared<std::vector<T>>(std::vector<T>{static_cast<T>(v.x), static_cast<T>(v.y)})) {}
template <class T>
VectorN<T>::VectorN(engine::Vector3 v) : values_(std::make_shared<std::vector<T>>(std::vector<T>{static_cast<T>(v.x), static_cast<T>(v.y), static_cast<T>(v.z)})) {}
template <class T>
VectorN<T>::VectorN(engine::Vector4 v) : values_(std::make_shared<std::vector<T>>(std::vector<T>{static_cast<T>(v.x), static_cast<T>(v.y), static_cast<T>(v.z), static_cast<T>(v.w)})) {}
template <class T>
VectorN<T>::VectorN(const Vector2d& v) : values_(std::make_shared<std::vector<T>>(std::vector<T>{static_cast<T>(v.X), static_cast<T>(v.Y)})) {}
template <class T>
VectorN<T>::VectorN(const Vector3d& v) : values_(std::make_shared<std::vector<T>>(std::vector<T>{static_cast<T>(v.X), static_cast<T>(v.Y), static_cast<T>(v.Z)})) {}
template <class T>
VectorN<T>::VectorN(const Vector4d& v) : values_(std::make_shared<std::vector<T>>(std::vector<T>{static_cast<T>(v.X), static_cast<T>(v.Y), static_cast<T>(v.Z), static_cast<T>(v.W)})) {}
// Converts element by element into an array of its own, so twins never share storage. Float to
// double is exact; double to float rounds.
template <class T>
VectorN<T>::VectorN(const Twin& v) : values_(std::make_shared<std::vector<T>>(v.Values().begin(), v.Values().end())) {}

// Goes through the indexer, not the array, so a short vector is padded: {7} becomes (7, 0).
// Components beyond the target size are dropped.
template <class T>
VectorN<T>::operator Vector2d() const { return {static_cast<double>((*this)[0]), static_cast<double>((*this)[1])}; }
template <class T>
VectorN<T>::operator Vector3d() const {
  return {static_cast<double>((*this)[0]), static_cast<double>((*this)[1]), static_cast<double>((*this)[2])};
}
template <class T>
VectorN<T>::operator Vector4d() const {
  return {static_cast<double>((*this)[0]), static_cast<double>((*this)[1]), static_cast<double>((*this)[2]),
          static_cast<double>((*this)[3])};
}
template <class T>
VectorN<T>::operator engine::Vector2() const { return {static_cast<float>((*this)[0]), static_cast<float>((*this)[1])}; }
template <class T>
VectorN<T>::operator engine::Vector3() const { return {static_cast<float>((*this)[0]), static_cast<float>((*this)[1]), static_cast<float>((*this)[2])}; }
template <class T>
VectorN<T>::operator engine::Vector4() const {
  return {static_cast<float>((*this)[0]), static_cast<float>((*this)[1]), static_cast<float>((*this)[2]), static_cast<float>((*this)[3])};
}

// One component suffices for any dimension because missing ones count as 0: this equals {0, 0, 0},
// and adding it to a vector leaves the values as they were.
template <class T>
VectorN<T> VectorN<T>::Zero() { return VectorN(NewVectorNArray<T>(1)); }

template <class T>
bool VectorN<T>::IsNormalized() const { return CommonUtil::Equals(SqLength(), T(1)); }
// The tolerance meets the squared length: a VectorNd of length 1e-5 gives 1e-10, within 1e-9, and
// counts as zero.
template <class T>
bool VectorN<T>::IsZero() const { return CommonUtil::Equals(SqLength(), T(0)); }
template <class T>
bool VectorN<T>::IsInfinity() const { return std::any_of(values_->begin(), values_->end(), [](auto v) { return std::isinf(v); }); }
template <class T>
bool VectorN<T>::IsNaN() const { return std::any_of(values_->begin(), values_->end(), [](auto v) { return std::isnan(v); }); }

template <class T>
T VectorN<T>::operator[](int32_t index) const {
  // Must come before the cast to size_t, which would turn -1 into a huge index that reads as 0.
  if (index < 0) throw sys::ArgumentOutOfRangeException("index", "The index must be positive.");
  return static_cast<size_t>(index) < values_->size() ? (*values_)[static_cast<size_t>(index)] : T(0);
}

template <class T>
void VectorN<T>::Set(int32_t index, T value)
  requires(!kFloat) {
  if (index < 0) throw sys::ArgumentOutOfRangeException("index", "The index must be positive.");
  // Stricter than reading: with three components, index 3 reads 0 but cannot be written, as Set
  // does not grow the array.
  if (index >= Dimension()) throw sys::ArgumentOutOfRangeException("index", "The index must be less than the dimension.");
  (*values_)[static_cast<size_t>(index)] = value;
}

// The squares can overflow before the root is taken: a float component of 1e20 already makes the
// sum, and so Length, infinite.
template <class T>
T VectorN<T>::SqLength() const {
  T sum = 0;
  for (auto v : *values_) sum += v * v;
  return sum;
}

template <class T>
T VectorN<T>::Length() const { return std::sqrt(SqLength()); }

template <class T>
std::unique_ptr<typename VectorN<T>::Interface> VectorN<T>::Add(const Interface* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  int32_t n = Dimension();
  // Only a strictly longer operand takes over, so equal dimensions end here and the call cannot
  // bounce back. {1, 2} plus {10, 20, 30} is computed by the second and gives {11, 22, 30}.
  if (n < other->Dimension()) return other->Add(this);
  Array result = NewVectorNArray<T>(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = (*values_)[i] + (*other)[i];
  // The constructor that takes an array is private and out of reach for make_unique, so a
  // temporary is built here and copied; the copy shares the array and no components are
  // duplicated.
  return std::make_unique<VectorN>(VectorN(std::move(result)));
}

template <class T>
std::unique_ptr<typename VectorN<T>::Interface> VectorN<T>::Subtract(const Interface* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  int32_t n = Dimension();
  // The reversed operation keeps the sign: {1, 2} minus {10, 20, 30} gives {-9, -18, -30}.
  if (n < other->Dimension()) return other->SubtractedFrom(*this);
  Array result = NewVectorNArray<T>(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = (*values_)[i] - (*other)[i];
  return std::make_unique<VectorN>(VectorN(std::move(result)));
}

// Expects left to have no more components than this vector, as Subtract ensures; extra ones would
// be left out of the result.
template <class T>
std::unique_ptr<typename VectorN<T>::Interface> VectorN<T>::SubtractedFrom(const Interface& left) const {
  int32_t n = Dimension();
  Array result = NewVectorNArray<T>(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = left[i] - (*values_)[i];
  return std::make_unique<VectorN>(VectorN(std::move(result)));
}

template <class T>
T VectorN<T>::Dot(const Interface* other) const {
  if (!other) throw sys::ArgumentNullException("other");
  int32_t n = Dimension();
  // The shorter side runs the loop, so padding zeros are not multiplied: {1, 2} with {3, 4, 5}
  // gives 3 + 8 = 11, and an infinite third component would not turn it into NaN.
  if (other->Dimension() < n) return other->Dot(this);
  T sum = 0;
  for (int32_t i = 0; i < n; ++i) sum += (*values_)[i] * (*other)[i];
  return sum;
}

template <class T>
VectorN<T> VectorN<T>::CompInv() const {
  Array result = NewVectorNArray<T>(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = T(1) / (*values_)[i];
  return VectorN(std::move(result));
}

// Yields the unit vector, not the negative: {3, 4} becomes {0.6, 0.8}. Length 0 gives NaN
// components.
template <class T>
VectorN<T> VectorN<T>::Inv() const {
  T length = Length();
  Array result = NewVectorNArray<T>(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = (*values_)[i] / length;
  return VectorN(std::move(result));
}

template <class T>
VectorN<T> VectorN<T>::Abs() const {
  Array result = NewVectorNArray<T>(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = std::fabs((*values_)[i]);
  return VectorN(std::move(result));
}

template <class T>
VectorN<T> VectorN<T>::NegAbs() const {
  Array result = NewVectorNArray<T>(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = -std::fabs((*values_)[i]);
  return VectorN(std::move(result));
}

// Needs the same element type, but not the same dimension: {1, 2} equals {1, 2, 0}. A VectorNf or
// Vector3d never equals a VectorNd here.
template <class T>
bool VectorN<T>::Equals(const IVector& obj) const {
  const auto* other = dynamic_cast<const VectorN*>(&obj);
  return other && *this == *other;
}

template <class T>
int32_t VectorN<T>::GetHashCode() const { return CommonUtil::HashCode(*values_); }

template <class T>
std::string VectorN<T>::ToString() const {
  // The prefix names the element type, which sets these texts apart from the plain "Vector[" of
  // the fixed sizes.
  std::string text = std::is_same_v<T, float> ? "VectorNf[" : "VectorNd[";
  for (size_t i = 0; i < values_->size(); ++i) {
    if (i > 0) text += ", ";
    text += sys::ToString((*values_)[i]);
  }
  return text + "]";
}

template <class T>
T VectorN<T>::DotP(const VectorN& left, const VectorN& right) {
  // The smaller dimension bounds the loop, so both arrays can be read directly without the
  // indexer.
  int32_t n = std::min(left.Dimension(), right.Dimension());
  T sum = 0;
  for (int32_t i = 0; i < n; ++i) sum += (*left.values_)[i] * (*right.values_)[i];
  return sum;
}

// The padding zeros compete as real values: {-1} and {-2, -3} give {-1, 0}.
template <class T>
VectorN<T> VectorN<T>::Max(const VectorN& left, const VectorN& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  auto result = NewVectorNArray<T>(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = VectorMath::PlatformMax(left[i], right[i]);
  return Adopt(std::move(result));
}

// As in Max, a missing component counts as 0, so {1} and {2, 3} give {1, 0}.
template <class T>
VectorN<T> VectorN<T>::Min(const VectorN& left, const VectorN& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  auto result = NewVectorNArray<T>(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = VectorMath::PlatformMin(left[i], right[i]);
  return Adopt(std::move(result));
}

// Both sides are read through the indexer up to the larger dimension, so neither operand has to
// take over as in Add.
template <class T>
VectorN<T> VectorN<T>::Sum(const VectorN& left, const VectorN& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  auto result = NewVectorNArray<T>(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = left[i] + right[i];
  return Adopt(std::move(result));
}

template <class T>
VectorN<T> VectorN<T>::Difference(const VectorN& left, const VectorN& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  auto result = NewVectorNArray<T>(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*result)[i] = left[i] - right[i];
  return Adopt(std::move(result));
}

template <class T>
VectorN<T> VectorN<T>::Negated() const {
  auto result = NewVectorNArray<T>(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = -(*values_)[i];
  return Adopt(std::move(result));
}

// Division also ends here, with the reciprocal as factor. Dividing by 0 passes an infinite factor,
// which turns components of 0 into NaN.
template <class T>
VectorN<T> VectorN<T>::Scaled(T factor) const {
  auto result = NewVectorNArray<T>(values_->size());
  for (size_t i = 0; i < values_->size(); ++i) (*result)[i] = (*values_)[i] * factor;
  return Adopt(std::move(result));
}

// Compares over the larger dimension and stops at the first mismatch. Being tolerant it is not
// transitive: a may equal b and b equal c while a and c differ.
template <class T>
bool VectorN<T>::AreEqual(const VectorN& left, const VectorN& right) {
  int32_t n = std::max(left.Dimension(), right.Dimension());
  for (int32_t i = 0; i < n; ++i) {
    if (!CommonUtil::Equals(left[i], right[i])) return false;
  }
  return true;
}

// The member definitions live in this source file, so both element types are instantiated here;
// the extern declarations in the header make other code link against these.
template class VectorN<float>;
template class VectorN<double>;

}  // namespace Stagio_Tools::Core
