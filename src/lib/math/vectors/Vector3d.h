#pragma once
// A value of 3 double components. Its own operations return new values; through IVectorD it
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

struct Vector2d;
struct Vector4d;

struct Vector3d final : public IVectorD {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;

  Vector3d() = default;
  explicit Vector3d(double x) : X(x) {}
  Vector3d(double x, double y) : X(x), Y(y) {}
  Vector3d(double x, double y, double z) : X(x), Y(y), Z(z) {}
  Vector3d(const Vector3d&) = default;
  Vector3d& operator=(const Vector3d&) = default;
  ~Vector3d() override;
  // Reads the entries "X", "Y", "Z" as doubles.
  Vector3d(const sys::SerializationInfo& info, sys::StreamingContext context);
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const;

  Vector3d(engine::Vector2 v) : X(v.x), Y(v.y) {}
  Vector3d(engine::Vector3 v) : X(v.x), Y(v.y), Z(v.z) {}
  explicit Vector3d(engine::Vector4 v) : X(v.x), Y(v.y), Z(v.z) {}
  Vector3d(const Vector2d& v);
  explicit Vector3d(const Vector4d& v);
  explicit operator engine::Vector2() const;
  explicit operator engine::Vector3() const;
  explicit operator engine::Vector4() const;

  static const Vector3d Zero;
  static const Vector3d One;
  static const Vector3d Right;
  static const Vector3d Left;
  static const Vector3d Up;
  static const Vector3d Down;
  static const Vector3d Forward;
  static const Vector3d Back;
  static const Vector3d NaN;

  int32_t Dimension() const override { return 3; }
  bool IsNormalized() const override;
  bool IsZero() const override;
  bool IsInfinity() const override;
  bool IsNaN() const override;
  double operator[](int32_t index) const override;
  double Length() const override;
  double SqLength() const override { return X * X + Y * Y + Z * Z; }
  std::unique_ptr<IVectorD> Add(const IVectorD* other) const override;
  double Dot(const IVectorD* other) const override;
  std::unique_ptr<IVectorD> Subtract(const IVectorD* other) const override;
  std::unique_ptr<IVectorD> SubtractedFrom(const IVectorD& left) const override;

  Vector3d CompInv() const;
  Vector3d Inverse() const { return CompInv(); }
  // Divides by Length without a test: the zero vector gives NaN components.
  Vector3d Inv() const;
  Vector3d Normalized() const { return Inv(); }
  Vector3d Abs() const;
  Vector3d NegAbs() const;
  Vector3d Offset(double offset) const;
  // True only for another vector of this type whose components are exactly equal.
  bool Equals(const IVector& obj) const;
  int32_t GetHashCode() const;
  std::string ToString() const;

  static Vector3d ComponentProduct(const Vector3d& left, const Vector3d& right);
  static Vector3d Cross(const Vector3d& left, const Vector3d& right);
  static Vector3d BaryCentric(const Vector3d& a, const Vector3d& b, const Vector3d& c, double u, double v);
  // Radians; nearly parallel vectors give 0 or pi (the cosine is held in [-1, 1]), a zero-length
  // vector gives NaN.
  static double Angle(const Vector3d& first, const Vector3d& second);
  static double Dot(const Vector3d& left, const Vector3d& right);
  static double Distance(const Vector3d& a, const Vector3d& b);
  static double SqDistance(const Vector3d& a, const Vector3d& b);
  static Vector3d Lerp(const Vector3d& from, const Vector3d& to, double lerp);
  static Vector3d LerpC(const Vector3d& from, const Vector3d& to, double lerp);
  static Vector3d Max(const Vector3d& left, const Vector3d& right);
  static Vector3d Min(const Vector3d& left, const Vector3d& right);
  static Vector3d Clamp(const Vector3d& vector, const Vector3d& min, const Vector3d& max);
  static Vector3d LengthMax(const Vector3d& left, const Vector3d& right);
  static Vector3d LengthMin(const Vector3d& left, const Vector3d& right);

  friend Vector3d operator+(const Vector3d& a, const Vector3d& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
  friend Vector3d operator-(const Vector3d& a, const Vector3d& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
  friend Vector3d operator-(const Vector3d& a) { return {-a.X, -a.Y, -a.Z}; }
  friend double operator*(const Vector3d& a, const Vector3d& b) { return Dot(a, b); }
  friend Vector3d operator*(const Vector3d& a, double d) { return {a.X * d, a.Y * d, a.Z * d}; }
  friend Vector3d operator*(double d, const Vector3d& a) { return {a.X * d, a.Y * d, a.Z * d}; }
  friend Vector3d operator/(const Vector3d& a, double d) { return {a.X / d, a.Y / d, a.Z / d}; }
  friend bool operator==(const Vector3d& a, const Vector3d& b);
  friend bool operator!=(const Vector3d& a, const Vector3d& b) { return !(a == b); }
};

}  // namespace Stagio_Tools::Core
