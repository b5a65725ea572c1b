#pragma once
// A value of 2 double components. Its own operations return new values; through IVectorD it
// mixes with vectors of other dimensions. Equals is exact per component (a NaN or an infinity
// equals nothing), == is tolerant (1e-9, equal infinities equal); the hash agrees with Equals.
#include <memory>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "lib/math/vectors/IVectorD.h"
#include "runtime/serialization/SerializationInfo.h"

namespace Stagio_Tools::Core {

struct Vector3d;
struct Vector4d;

struct Vector2d final : public IVectorD {
  double X = 0.0;
  double Y = 0.0;

  Vector2d() = default;
  explicit Vector2d(double x) : X(x) {}
  Vector2d(double x, double y) : X(x), Y(y) {}
  Vector2d(const Vector2d&) = default;
  Vector2d& operator=(const Vector2d&) = default;
  ~Vector2d() override;
  // Reads the entries "X", "Y" as doubles.
  Vector2d(const sys::SerializationInfo& info, sys::StreamingContext context);
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const;

  // from the engine: 2 implicit, 3 and 4 explicit (extra components dropped)
  Vector2d(engine::Vector2 v) : X(v.x), Y(v.y) {}
  explicit Vector2d(engine::Vector3 v) : X(v.x), Y(v.y) {}
  explicit Vector2d(engine::Vector4 v) : X(v.x), Y(v.y) {}
  explicit Vector2d(const Vector3d& v);
  explicit Vector2d(const Vector4d& v);
  explicit operator engine::Vector2() const;
  explicit operator engine::Vector3() const;
  explicit operator engine::Vector4() const;

  static const Vector2d Zero;
  static const Vector2d One;
  static const Vector2d NaN;

  int32_t Dimension() const override { return 2; }
  bool IsNormalized() const override;
  bool IsZero() const override;
  bool IsInfinity() const override;
  bool IsNaN() const override;
  double operator[](int32_t index) const override;
  double Length() const override;
  double SqLength() const override { return X * X + Y * Y; }
  std::unique_ptr<IVectorD> Add(const IVectorD* other) const override;
  double Dot(const IVectorD* other) const override;
  std::unique_ptr<IVectorD> Subtract(const IVectorD* other) const override;
  std::unique_ptr<IVectorD> SubtractedFrom(const IVectorD& left) const override;

  Vector2d CompInv() const;
  Vector2d Inverse() const { return CompInv(); }
  // Divides by Length without a test: the zero vector gives NaN components.
  Vector2d Inv() const;
  Vector2d Normalized() const { return Inv(); }
  Vector2d Abs() const;
  Vector2d NegAbs() const;
  Vector2d Offset(double offset) const;
  // True only for another vector of this type whose components are exactly equal.
  bool Equals(const IVector& obj) const;
  int32_t GetHashCode() const;
  std::string ToString() const;

  static Vector2d ComponentProduct(const Vector2d& left, const Vector2d& right);
  // Radians; nearly parallel vectors give 0 or pi (the cosine is held in [-1, 1]), a zero-length
  // vector gives NaN.
  static double Angle(const Vector2d& first, const Vector2d& second);
  static double Dot(const Vector2d& left, const Vector2d& right);
  static double Distance(const Vector2d& a, const Vector2d& b);
  static double SqDistance(const Vector2d& a, const Vector2d& b);
  static Vector2d Lerp(const Vector2d& from, const Vector2d& to, double lerp);
  static Vector2d LerpC(const Vector2d& from, const Vector2d& to, double lerp);
  static Vector2d Max(const Vector2d& left, const Vector2d& right);
  static Vector2d Min(const Vector2d& left, const Vector2d& right);
  static Vector2d Clamp(const Vector2d& vector, const Vector2d& min, const Vector2d& max);
  static Vector2d LengthMax(const Vector2d& left, const Vector2d& right);
  static Vector2d LengthMin(const Vector2d& left, const Vector2d& right);

  friend Vector2d operator+(const Vector2d& a, const Vector2d& b) { return {a.X + b.X, a.Y + b.Y}; }
  friend Vector2d operator-(const Vector2d& a, const Vector2d& b) { return {a.X - b.X, a.Y - b.Y}; }
  friend Vector2d operator-(const Vector2d& a) { return {-a.X, -a.Y}; }
  friend double operator*(const Vector2d& a, const Vector2d& b) { return Dot(a, b); }
  friend Vector2d operator*(const Vector2d& a, double d) { return {a.X * d, a.Y * d}; }
  friend Vector2d operator*(double d, const Vector2d& a) { return {a.X * d, a.Y * d}; }
  friend Vector2d operator/(const Vector2d& a, double d) { return {a.X / d, a.Y / d}; }
  friend bool operator==(const Vector2d& a, const Vector2d& b);
  friend bool operator!=(const Vector2d& a, const Vector2d& b) { return !(a == b); }
};

}  // namespace Stagio_Tools::Core
