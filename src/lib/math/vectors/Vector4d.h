#pragma once
// A value of 4 double components. Its own operations return new values; through IVectorD it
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
struct Vector3d;

struct Vector4d final : public IVectorD {
  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  double W = 0.0;

  Vector4d() = default;
  explicit Vector4d(double x) : X(x) {}
  Vector4d(double x, double y) : X(x), Y(y) {}
  Vector4d(double x, double y, double z) : X(x), Y(y), Z(z) {}
  Vector4d(double x, double y, double z, double w) : X(x), Y(y), Z(z), W(w) {}
  Vector4d(const Vector4d&) = default;
  Vector4d& operator=(const Vector4d&) = default;
  ~Vector4d() override;
  // Reads the entries "X", "Y", "Z", "W" as doubles.
  Vector4d(const sys::SerializationInfo& info, sys::StreamingContext context);
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const;

  Vector4d(engine::Vector2 v) : X(v.x), Y(v.y) {}
  Vector4d(engine::Vector3 v) : X(v.x), Y(v.y), Z(v.z) {}
  Vector4d(engine::Vector4 v) : X(v.x), Y(v.y), Z(v.z), W(v.w) {}
  Vector4d(const Vector2d& v);
  Vector4d(const Vector3d& v);
  explicit operator engine::Vector2() const;
  explicit operator engine::Vector3() const;
  explicit operator engine::Vector4() const;

  static const Vector4d Zero;
  static const Vector4d One;
  static const Vector4d NaN;

  int32_t Dimension() const override { return 4; }
  bool IsNormalized() const override;
  bool IsZero() const override;
  bool IsInfinity() const override;
  bool IsNaN() const override;
  double operator[](int32_t index) const override;
  double Length() const override;
  double SqLength() const override { return X * X + Y * Y + Z * Z + W * W; }
  std::unique_ptr<IVectorD> Add(const IVectorD* other) const override;
  double Dot(const IVectorD* other) const override;
  std::unique_ptr<IVectorD> Subtract(const IVectorD* other) const override;
  std::unique_ptr<IVectorD> SubtractedFrom(const IVectorD& left) const override;

  Vector4d CompInv() const;
  Vector4d Inverse() const { return CompInv(); }
  // Divides by Length without a test: the zero vector gives NaN components.
  Vector4d Inv() const;
  Vector4d Normalized() const { return Inv(); }
  Vector4d Abs() const;
  Vector4d NegAbs() const;
  Vector4d Offset(double offset) const;
  // True only for another vector of this type whose components are exactly equal.
  bool Equals(const IVector& obj) const;
  int32_t GetHashCode() const;
  std::string ToString() const;

  static Vector4d ComponentProduct(const Vector4d& left, const Vector4d& right);
  // Radians; nearly parallel vectors give 0 or pi (the cosine is held in [-1, 1]), a zero-length
  // vector gives NaN.
  static double Angle(const Vector4d& first, const Vector4d& second);
  static double Dot(const Vector4d& left, const Vector4d& right);
  static double Distance(const Vector4d& a, const Vector4d& b);
  static double SqDistance(const Vector4d& a, const Vector4d& b);
  static Vector4d Lerp(const Vector4d& from, const Vector4d& to, double lerp);
  static Vector4d LerpC(const Vector4d& from, const Vector4d& to, double lerp);
  static Vector4d Max(const Vector4d& left, const Vector4d& right);
  static Vector4d Min(const Vector4d& left, const Vector4d& right);
  static Vector4d Clamp(const Vector4d& vector, const Vector4d& min, const Vector4d& max);
  static Vector4d LengthMax(const Vector4d& left, const Vector4d& right);
  static Vector4d LengthMin(const Vector4d& left, const Vector4d& right);

  friend Vector4d operator+(const Vector4d& a, const Vector4d& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z, a.W + b.W}; }
  friend Vector4d operator-(const Vector4d& a, const Vector4d& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z, a.W - b.W}; }
  friend Vector4d operator-(const Vector4d& a) { return {-a.X, -a.Y, -a.Z, -a.W}; }
  friend double operator*(const Vector4d& a, const Vector4d& b) { return Dot(a, b); }
  friend Vector4d operator*(const Vector4d& a, double d) { return {a.X * d, a.Y * d, a.Z * d, a.W * d}; }
  friend Vector4d operator*(double d, const Vector4d& a) { return {a.X * d, a.Y * d, a.Z * d, a.W * d}; }
  friend Vector4d operator/(const Vector4d& a, double d) { return {a.X / d, a.Y / d, a.Z / d, a.W / d}; }
  friend bool operator==(const Vector4d& a, const Vector4d& b);
  friend bool operator!=(const Vector4d& a, const Vector4d& b) { return !(a == b); }
};

}  // namespace Stagio_Tools::Core
