#pragma once
// The 4 by 4 float matrix in named fields (x<row><column>), with direct field-wise operators and
// vector products; the indexers, transpose, coercion and text form are the base's. == is tolerant,
// Equals only holds for another Matrix4x4f. Transforms act on row vectors (translation in the last
// row, A x B applies A first); angles are in radians.
#include <cstdint>
#include <memory>

#include "engine/math/Vector4.h"
#include "engine/math/Vector3.h"
#include "lib/math/matrices/MatrixBase.h"

namespace Stagio_Tools::Core {

class Matrix4x4d;

class Matrix4x4f final : public MatrixF {
 public:
  using MatrixF::Multiply;
  Matrix4x4f();
  Matrix4x4f(float x00, float x01, float x02, float x03, float x10, float x11, float x12, float x13, float x20, float x21, float x22, float x23, float x30, float x31, float x32, float x33);
  // Refuses a stored size other than 4 by 4 (SerializationException).
  Matrix4x4f(const sys::SerializationInfo& info, sys::StreamingContext context);
  Matrix4x4f(const Matrix4x4f&) = default;
  Matrix4x4f& operator=(const Matrix4x4f&) = default;
  ~Matrix4x4f() override;

  float X00() const { return x00; }
  void SetX00(float value) { x00 = value; }
  float X01() const { return x01; }
  void SetX01(float value) { x01 = value; }
  float X02() const { return x02; }
  void SetX02(float value) { x02 = value; }
  float X03() const { return x03; }
  void SetX03(float value) { x03 = value; }
  float X10() const { return x10; }
  void SetX10(float value) { x10 = value; }
  float X11() const { return x11; }
  void SetX11(float value) { x11 = value; }
  float X12() const { return x12; }
  void SetX12(float value) { x12 = value; }
  float X13() const { return x13; }
  void SetX13(float value) { x13 = value; }
  float X20() const { return x20; }
  void SetX20(float value) { x20 = value; }
  float X21() const { return x21; }
  void SetX21(float value) { x21 = value; }
  float X22() const { return x22; }
  void SetX22(float value) { x22 = value; }
  float X23() const { return x23; }
  void SetX23(float value) { x23 = value; }
  float X30() const { return x30; }
  void SetX30(float value) { x30 = value; }
  float X31() const { return x31; }
  void SetX31(float value) { x31 = value; }
  float X32() const { return x32; }
  void SetX32(float value) { x32 = value; }
  float X33() const { return x33; }
  void SetX33(float value) { x33 = value; }
  engine::Vector4 Row0() const { return {x00, x01, x02, x03}; }
  void SetRow0(const engine::Vector4& v) { x00 = v.x; x01 = v.y; x02 = v.z; x03 = v.w; }
  engine::Vector4 Row1() const { return {x10, x11, x12, x13}; }
  void SetRow1(const engine::Vector4& v) { x10 = v.x; x11 = v.y; x12 = v.z; x13 = v.w; }
  engine::Vector4 Row2() const { return {x20, x21, x22, x23}; }
  void SetRow2(const engine::Vector4& v) { x20 = v.x; x21 = v.y; x22 = v.z; x23 = v.w; }
  engine::Vector4 Row3() const { return {x30, x31, x32, x33}; }
  void SetRow3(const engine::Vector4& v) { x30 = v.x; x31 = v.y; x32 = v.z; x33 = v.w; }
  engine::Vector4 Column0() const { return {x00, x10, x20, x30}; }
  void SetColumn0(const engine::Vector4& v) { x00 = v.x; x10 = v.y; x20 = v.z; x30 = v.w; }
  engine::Vector4 Column1() const { return {x01, x11, x21, x31}; }
  void SetColumn1(const engine::Vector4& v) { x01 = v.x; x11 = v.y; x21 = v.z; x31 = v.w; }
  engine::Vector4 Column2() const { return {x02, x12, x22, x32}; }
  void SetColumn2(const engine::Vector4& v) { x02 = v.x; x12 = v.y; x22 = v.z; x32 = v.w; }
  engine::Vector4 Column3() const { return {x03, x13, x23, x33}; }
  void SetColumn3(const engine::Vector4& v) { x03 = v.x; x13 = v.y; x23 = v.z; x33 = v.w; }
  // A negative index raises ArgumentOutOfRangeException ("r" / "c"); above 3 gives the zero vector.
  engine::Vector4 Row(int32_t r) const;
  engine::Vector4 Column(int32_t c) const;
  static Matrix4x4f FromRows(const engine::Vector4& row0, const engine::Vector4& row1, const engine::Vector4& row2, const engine::Vector4& row3);
  static Matrix4x4f FromColumns(const engine::Vector4& column0, const engine::Vector4& column1, const engine::Vector4& column2, const engine::Vector4& column3);
  static Matrix4x4f Identity();
  static Matrix4x4f Identity(float scale);
  static Matrix4x4f Translation(const engine::Vector3& translation);
  static Matrix4x4f Scale(const engine::Vector3& scale);
  static Matrix4x4f RotationX(float theta);
  static Matrix4x4f RotationY(float theta);
  static Matrix4x4f RotationZ(float theta);
  static Matrix4x4f Rotation(const engine::Vector3& axis, float angle);
  static Matrix4x4f LookAt(const engine::Vector3& eye, const engine::Vector3& target, const engine::Vector3& up);
  static Matrix4x4f Frustum(float left, float right, float bottom, float top, float near, float far);
  // fov is the full vertical angle.
  static Matrix4x4f Perspective(float fov, float aspect, float near, float far);
  static Matrix4x4f Orthographic(float width, float height, float near, float far);
  static Matrix4x4f Orthographic(float left, float right, float bottom, float top, float near, float far);
  // Gauss-Jordan elimination with full pivoting on a copy; the receiver is unchanged. A pivot
  // within the tolerance of 0, a pass without a non-zero candidate or a column pivoted twice
  // raises InvalidOperationException ("MatrixUtil is singular and cannot be inverted.").
  std::unique_ptr<MatrixF> Invert() const;

  std::unique_ptr<MatrixF> Multiply(float scale) const override;
  void Scale(float scale) override;
  std::unique_ptr<MatrixF> Clone() const override;
  bool Equals(const MatrixF* obj) const override;
  using MatrixF::Equals;
  int32_t GetHashCode() const override;
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const override;
  // Fields for 0 to 3; GetAt reads 0 elsewhere, SetAt raises ArgumentOutOfRangeException ("row", then
  // "column").
  float GetAt(int32_t row, int32_t column) const override;
  void SetAt(int32_t row, int32_t column, float value) override;

  // Each element widened exactly.
  operator Matrix4x4d() const;

  friend Matrix4x4f operator+(const Matrix4x4f& left, const Matrix4x4f& right);
  friend Matrix4x4f operator-(const Matrix4x4f& left, const Matrix4x4f& right);
  friend Matrix4x4f operator-(const Matrix4x4f& matrix);
  friend Matrix4x4f operator*(const Matrix4x4f& left, const Matrix4x4f& right);
  friend engine::Vector4 operator*(const engine::Vector4& left, const Matrix4x4f& right);
  friend engine::Vector4 operator*(const Matrix4x4f& left, const engine::Vector4& right);
  friend Matrix4x4f operator*(const Matrix4x4f& left, float right);
  friend Matrix4x4f operator*(float left, const Matrix4x4f& right);
  friend bool operator==(const Matrix4x4f& left, const Matrix4x4f& right);
  friend bool operator!=(const Matrix4x4f& left, const Matrix4x4f& right);

 private:
  float x00 = 0; float x01 = 0; float x02 = 0; float x03 = 0; float x10 = 0; float x11 = 0; float x12 = 0; float x13 = 0; float x20 = 0; float x21 = 0; float x22 = 0; float x23 = 0; float x30 = 0; float x31 = 0; float x32 = 0; float x33 = 0;
};

}  // namespace Stagio_Tools::Core
