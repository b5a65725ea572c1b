#pragma once
// A vector of any number of components, one implementation for both element types: VectorNd over
// double, VectorNf over float. Copies share their component array; a VectorNd's components can be
// written through Set, which every copy sees, a VectorNf's cannot be changed after construction.
// Every operation that makes a vector makes a new array. Where two vectors meet, the missing
// components of the shorter count as 0. Equality is tolerant (double 1e-9, float 1e-6) over the
// larger dimension; the hash folds the components and so does not follow it.
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "lib/math/vectors/FixedVectorFwd.h"
#include "lib/math/vectors/IVectorD.h"
#include "lib/math/vectors/IVectorF.h"
#include "runtime/serialization/SerializationInfo.h"

namespace Stagio_Tools::Core {

template <class T>
class VectorN;
using VectorNf = VectorN<float>;
using VectorNd = VectorN<double>;

template <class T>
class VectorN final : public std::conditional_t<std::is_same_v<T, float>, IVectorF, IVectorD> {
  static_assert(std::is_same_v<T, float> || std::is_same_v<T, double>, "a vector holds float or double components");
  static constexpr bool kFloat = std::is_same_v<T, float>;

 public:
  using Interface = std::conditional_t<kFloat, IVectorF, IVectorD>;
  using Array = std::shared_ptr<std::vector<T>>;
  using Twin = VectorN<std::conditional_t<kFloat, double, float>>;

  // On a copy of values; an empty list raises ArgumentException ("values").
  explicit VectorN(const std::vector<T>& values);
  VectorN(std::initializer_list<T> values) : VectorN(std::vector<T>(values)) {}
  // On the given array itself, not copied and not checked for emptiness (a null array raises
  // ArgumentNullException): for builders that hand over a fresh array.
  static VectorN Adopt(Array values);
  // Reads the entry "values"; an absent or null entry raises SerializationException, another
  // type InvalidCastException. The array is used without a copy.
  VectorN(const sys::SerializationInfo& info, sys::StreamingContext context);
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const;
  VectorN(const VectorN&) = default;
  VectorN& operator=(const VectorN&) = default;
  ~VectorN() override;

  // Conversions: from the engine vectors implicit; from the double vectors implicit for a VectorNd
  // and explicit (narrowing) for a VectorNf.
  VectorN(engine::Vector2 v);
  VectorN(engine::Vector3 v);
  VectorN(engine::Vector4 v);
  explicit(kFloat) VectorN(const Vector2d& v);
  explicit(kFloat) VectorN(const Vector3d& v);
  explicit(kFloat) VectorN(const Vector4d& v);
  explicit(kFloat) VectorN(const Twin& v);
  // To the fixed sizes: the first components through the indexer (missing ones 0).
  explicit operator Vector2d() const;
  explicit operator Vector3d() const;
  explicit operator Vector4d() const;
  explicit operator engine::Vector2() const;
  explicit operator engine::Vector3() const;
  explicit operator engine::Vector4() const;

  // One component 0; a new vector each time, so no caller can change another's.
  static VectorN Zero();

  const std::vector<T>& Values() const { return *values_; }
  int32_t Dimension() const override { return static_cast<int32_t>(values_->size()); }
  bool IsNormalized() const override;
  bool IsZero() const override;
  bool IsInfinity() const override;
  bool IsNaN() const override;
  // A negative index raises ArgumentOutOfRangeException ("index"); past the end reads 0.
  T operator[](int32_t index) const override;
  // Writes component index (seen by every copy); an index outside the components raises
  // ArgumentOutOfRangeException ("index").
  void Set(int32_t index, T value)
    requires(!kFloat);
  T Length() const override;
  T SqLength() const override;
  std::unique_ptr<Interface> Add(const Interface* other) const override;
  T Dot(const Interface* other) const override;
  std::unique_ptr<Interface> Subtract(const Interface* other) const override;
  std::unique_ptr<Interface> SubtractedFrom(const Interface& left) const override;

  VectorN CompInv() const;
  VectorN Inv() const;
  VectorN Abs() const;
  VectorN NegAbs() const;
  // Tolerant, as ==, for another vector of this type.
  bool Equals(const IVector& obj) const;
  int32_t GetHashCode() const;
  std::string ToString() const;

  static T DotP(const VectorN& left, const VectorN& right);
  static VectorN Max(const VectorN& left, const VectorN& right);
  static VectorN Min(const VectorN& left, const VectorN& right);
  friend VectorN operator+(const VectorN& left, const VectorN& right) { return Sum(left, right); }
  friend VectorN operator-(const VectorN& left, const VectorN& right) { return Difference(left, right); }
  friend VectorN operator-(const VectorN& v) { return v.Negated(); }
  friend T operator*(const VectorN& left, const VectorN& right) { return DotP(left, right); }
  friend VectorN operator*(const VectorN& left, T right) { return left.Scaled(right); }
  friend VectorN operator*(T left, const VectorN& right) { return right * left; }
  // One reciprocal for all components.
  friend VectorN operator/(const VectorN& left, T right) { return left * (T(1) / right); }
  friend bool operator==(const VectorN& left, const VectorN& right) { return AreEqual(left, right); }
  friend bool operator!=(const VectorN& left, const VectorN& right) { return !(left == right); }

 private:
  explicit VectorN(Array values) : values_(std::move(values)) {}
  static VectorN Sum(const VectorN& left, const VectorN& right);
  static VectorN Difference(const VectorN& left, const VectorN& right);
  static bool AreEqual(const VectorN& left, const VectorN& right);
  VectorN Negated() const;
  VectorN Scaled(T factor) const;

  Array values_;
};

extern template class VectorN<float>;
extern template class VectorN<double>;

}  // namespace Stagio_Tools::Core
