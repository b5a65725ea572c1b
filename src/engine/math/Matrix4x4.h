#pragma once
// 4x4 single-precision matrix with the engine's layout: fields m<row><column>, stored column by
// column (m00, m10, m20, m30, m01, …); operator()(row, column) and operator[](index) with the
// index running down the columns. Points are column vectors: (A * B) applies B first.
#include <stdexcept>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
  float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
  float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
  float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
  float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

  constexpr Matrix4x4() = default;
  // From four columns.
  constexpr Matrix4x4(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3)
      : m00(c0.x), m10(c0.y), m20(c0.z), m30(c0.w),
        m01(c1.x), m11(c1.y), m21(c1.z), m31(c1.w),
        m02(c2.x), m12(c2.y), m22(c2.z), m32(c2.w),
        m03(c3.x), m13(c3.y), m23(c3.z), m33(c3.w) {}

  static const Matrix4x4 zero, identity;

  // Index 0..15 down the columns; throws std::out_of_range beyond.
  float operator[](int index) const { return this->*Field(index); }
  float& operator[](int index) { return this->*Field(index); }
  float operator()(int row, int column) const { return this->*Field(Index(row, column)); }
  float& operator()(int row, int column) { return this->*Field(Index(row, column)); }

  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, Vector4 column);
  void SetRow(int index, Vector4 row);

  friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
  friend Vector4 operator*(const Matrix4x4& m, Vector4 v);
  // Exact comparison of all sixteen entries.
  friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);

  // Full projective transform of a point (divides by w).
  Vector3 MultiplyPoint(Vector3 p) const;
  // Affine transform of a point (the bottom row is taken as 0 0 0 1).
  Vector3 MultiplyPoint3x4(Vector3 p) const;
  // Direction: rotation and scale only.
  Vector3 MultiplyVector(Vector3 v) const;

  float determinant() const;
  // The inverse; a singular matrix gives the zero matrix.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  bool isIdentity() const { return *this == identity; }
  // Rotation part (for matrices built by TRS with positive scale).
  Quaternion rotation() const;
  Vector3 lossyScale() const;
  Vector3 GetPosition() const { return {m03, m13, m23}; }

  static Matrix4x4 Inverse(const Matrix4x4& m) { return m.inverse(); }
  static Matrix4x4 Transpose(const Matrix4x4& m) { return m.transpose(); }
  static float Determinant(const Matrix4x4& m) { return m.determinant(); }
  // Translation * rotation * scale.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  void SetTRS(Vector3 position, Quaternion rotation, Vector3 scale) { *this = TRS(position, rotation, scale); }
  static Matrix4x4 Translate(Vector3 v);
  static Matrix4x4 Rotate(Quaternion q);
  static Matrix4x4 Scale(Vector3 v);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  std::string ToString() const;

 private:
  static int Index(int row, int column) {
    if (row < 0 || row > 3 || column < 0 || column > 3) throw std::out_of_range("Invalid matrix index!");
    return row + column * 4;
  }
  static float Matrix4x4::*Field(int index);
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

}  // namespace engine
