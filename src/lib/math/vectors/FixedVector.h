#pragma once
// A value of 2, 3 or 4 double components in named fields (X, Y, Z, W), one implementation for
// the three sizes: Vector2d, Vector3d and Vector4d are its instances. Its own operations return new
// values; through IVectorD it mixes with vectors of other dimensions. Equals is exact per component
// (a NaN or an infinity equals nothing), == is tolerant (1e-9, equal infinities equal); the hash
// agrees with Equals. A smaller size converts to a larger one implicitly (missing components 0), a
// larger to a smaller only explicitly (extra components dropped); the engine's vectors likewise.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "lib/math/vectors/FixedVectorFwd.h"
#include "lib/math/vectors/IVectorD.h"
#include "runtime/serialization/SerializationInfo.h"

namespace Stagio_Tools::Core {

// The named fields of each size, and the constants only the 3-component vector has.
template <>
struct FixedVectorFields<2> {
  double X = 0.0;
  double Y = 0.0;
};

template <>
struct FixedVectorFields<3> {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  static const FixedVector<3> Right;
  static const FixedVector<3> Left;
  static const FixedVector<3> Up;
  static const FixedVector<3> Down;
  static const FixedVector<3> Forward;
  static const FixedVector<3> Back;
};

template <>
struct FixedVectorFields<4> {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  double W = 0.0;
};

template <int N>
struct FixedVector final : public IVectorD, public FixedVectorFields<N> {
  static_assert(N >= 2 && N <= 4, "a fixed vector has 2, 3 or 4 components");

  FixedVector() = default;
  explicit FixedVector(double x) { this->X = x; }
  FixedVector(double x, double y) {
    this->X = x;
    this->Y = y;
  }
  FixedVector(double x, double y, double z)
    requires(N >= 3)
  {
    this->X = x;
    this->Y = y;
    this->Z = z;
  }
  FixedVector(double x, double y, double z, double w)
    requires(N >= 4)
  {
    this->X = x;
    this->Y = y;
    this->Z = z;
    this->W = w;
  }
  FixedVector(const FixedVector&) = default;
  FixedVector& operator=(const FixedVector&) = default;
  ~FixedVector() override;
  // Reads the entries "X", "Y" (, "Z", "W") as doubles.
  FixedVector(const sys::SerializationInfo& info, sys::StreamingContext context);
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const;

  // From the engine and the other sizes: implicit when nothing is dropped.
  explicit(N < 2) FixedVector(engine::Vector2 v) : FixedVector(v.x, v.y) {}
  explicit(N < 3) FixedVector(engine::Vector3 v);
  explicit(N < 4) FixedVector(engine::Vector4 v);
  template <int M>
    requires(M != N)
  explicit(M > N) FixedVector(const FixedVector<M>& v) {
    for (int32_t i = 0; i < (M < N ? M : N); ++i) At(i) = v[i];
  }
  explicit operator engine::Vector2() const;
  explicit operator engine::Vector3() const;
  explicit operator engine::Vector4() const;

  static const FixedVector Zero;
  static const FixedVector One;
  static const FixedVector NaN;

  int32_t Dimension() const override { return N; }
  bool IsNormalized() const override;
  bool IsZero() const override;
  bool IsInfinity() const override;
  bool IsNaN() const override;
  // A negative index raises ArgumentOutOfRangeException ("index"); past the end reads 0.
  double operator[](int32_t index) const override;
  double Length() const override;
  double SqLength() const override { return Dot(*this, *this); }
  std::unique_ptr<IVectorD> Add(const IVectorD* other) const override;
  double Dot(const IVectorD* other) const override;
  std::unique_ptr<IVectorD> Subtract(const IVectorD* other) const override;
  std::unique_ptr<IVectorD> SubtractedFrom(const IVectorD& left) const override;

  FixedVector CompInv() const;
  FixedVector Inverse() const { return CompInv(); }
  // Divides by Length without a test: the zero vector gives NaN components.
  FixedVector Inv() const;
  FixedVector Normalized() const { return Inv(); }
  FixedVector Abs() const;
  FixedVector NegAbs() const;
  FixedVector Offset(double offset) const;
  // True only for another vector of this type whose components are exactly equal.
  bool Equals(const IVector& obj) const;
  int32_t GetHashCode() const;
  std::string ToString() const;

  static FixedVector ComponentProduct(const FixedVector& left, const FixedVector& right);
  static FixedVector Cross(const FixedVector& left, const FixedVector& right)
    requires(N == 3);
  static FixedVector BaryCentric(const FixedVector& a, const FixedVector& b, const FixedVector& c, double u, double v)
    requires(N == 3);
  // Radians; nearly parallel vectors give 0 or pi (the cosine is held in [-1, 1]), a zero-length
  // vector gives NaN.
  static double Angle(const FixedVector& first, const FixedVector& second);
  static double Dot(const FixedVector& left, const FixedVector& right);
  static double Distance(const FixedVector& a, const FixedVector& b);
  static double SqDistance(const FixedVector& a, const FixedVector& b);
  static FixedVector Lerp(const FixedVector& from, const FixedVector& to, double lerp);
  static FixedVector LerpC(const FixedVector& from, const FixedVector& to, double lerp);
  static FixedVector Max(const FixedVector& left, const FixedVector& right);
  static FixedVector Min(const FixedVector& left, const FixedVector& right);
  static FixedVector Clamp(const FixedVector& vector, const FixedVector& min, const FixedVector& max);
  static FixedVector LengthMax(const FixedVector& left, const FixedVector& right);
  static FixedVector LengthMin(const FixedVector& left, const FixedVector& right);

  friend FixedVector operator+(const FixedVector& a, const FixedVector& b) {
    return Each([&](int32_t i) { return a.Get(i) + b.Get(i); });
  }
  friend FixedVector operator-(const FixedVector& a, const FixedVector& b) {
    return Each([&](int32_t i) { return a.Get(i) - b.Get(i); });
  }
  friend FixedVector operator-(const FixedVector& a) {
    return Each([&](int32_t i) { return -a.Get(i); });
  }
  friend double operator*(const FixedVector& a, const FixedVector& b) { return Dot(a, b); }
  friend FixedVector operator*(const FixedVector& a, double d) {
    return Each([&](int32_t i) { return a.Get(i) * d; });
  }
  friend FixedVector operator*(double d, const FixedVector& a) { return a * d; }
  friend FixedVector operator/(const FixedVector& a, double d) {
    return Each([&](int32_t i) { return a.Get(i) / d; });
  }
  friend bool operator==(const FixedVector& a, const FixedVector& b) { return AreEqual(a, b); }
  friend bool operator!=(const FixedVector& a, const FixedVector& b) { return !AreEqual(a, b); }

 private:
  template <int>
  friend struct FixedVector;

  // Component i of 0 to N - 1 by its field.
  const double& Get(int32_t i) const {
    if constexpr (N >= 4) {
      if (i == 3) return this->W;
    }
    if constexpr (N >= 3) {
      if (i == 2) return this->Z;
    }
    return i == 0 ? this->X : this->Y;
  }
  double& At(int32_t i) { return const_cast<double&>(std::as_const(*this).Get(i)); }
  // A vector whose component i is f(i), the components made in order.
  template <class F>
  static FixedVector Each(F&& f) {
    FixedVector v;
    for (int32_t i = 0; i < N; ++i) v.At(i) = f(i);
    return v;
  }
  static bool AreEqual(const FixedVector& a, const FixedVector& b);
};

template <>
const FixedVector<2> FixedVector<2>::Zero;
template <>
const FixedVector<2> FixedVector<2>::One;
template <>
const FixedVector<2> FixedVector<2>::NaN;
template <>
const FixedVector<3> FixedVector<3>::Zero;
template <>
const FixedVector<3> FixedVector<3>::One;
template <>
const FixedVector<3> FixedVector<3>::NaN;
template <>
const FixedVector<4> FixedVector<4>::Zero;
template <>
const FixedVector<4> FixedVector<4>::One;
template <>
const FixedVector<4> FixedVector<4>::NaN;

extern template struct FixedVector<2>;
extern template struct FixedVector<3>;
extern template struct FixedVector<4>;

}  // namespace Stagio_Tools::Core
