#pragma once
// The 3 by 3 float matrix in named fields (x<row><column>), with direct field-wise operators and
// vector products; the indexers, transpose, coercion and text form are the base's. == is tolerant,
// Equals only holds for another Matrix3x3f.
#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "lib/math/matrices/MatrixBase.h"

namespace Stagio_Tools::Core {

class Matrix3x3d;

class Matrix3x3f final : public MatrixF {
 public:
  using MatrixF::Multiply;
  Matrix3x3f();
  Matrix3x3f(float x00, float x01, float x02, float x10, float x11, float x12, float x20, float x21, float x22);
  // Refuses a stored size other than 3 by 3 (SerializationException).
  Matrix3x3f(const sys::SerializationInfo& info, sys::StreamingContext context);
  Matrix3x3f(const Matrix3x3f&) = default;
  Matrix3x3f& operator=(const Matrix3x3f&) = default;
  ~Matrix3x3f() override;

  float X00() const { return x00; }
  void SetX00(float value) { x00 = value; }
  float X01() const { return x01; }
  void SetX01(float value) { x01 = value; }
  float X02() const { return x02; }
  void SetX02(float value) { x02 = value; }
  float X10() const { return x10; }
  void SetX10(float value) { x10 = value; }
  float X11() const { return x11; }
  void SetX11(float value) { x11 = value; }
  float X12() const { return x12; }
  void SetX12(float value) { x12 = value; }
  float X20() const { return x20; }
  void SetX20(float value) { x20 = value; }
  float X21() const { return x21; }
  void SetX21(float value) { x21 = value; }
  float X22() const { return x22; }
  void SetX22(float value) { x22 = value; }
  engine::Vector3 Row0() const { return {x00, x01, x02}; }
  void SetRow0(const engine::Vector3& v) { x00 = v.x; x01 = v.y; x02 = v.z; }
  engine::Vector3 Row1() const { return {x10, x11, x12}; }
  void SetRow1(const engine::Vector3& v) { x10 = v.x; x11 = v.y; x12 = v.z; }
  engine::Vector3 Row2() const { return {x20, x21, x22}; }
  void SetRow2(const engine::Vector3& v) { x20 = v.x; x21 = v.y; x22 = v.z; }
  engine::Vector3 Column0() const { return {x00, x10, x20}; }
  void SetColumn0(const engine::Vector3& v) { x00 = v.x; x10 = v.y; x20 = v.z; }
  engine::Vector3 Column1() const { return {x01, x11, x21}; }
  void SetColumn1(const engine::Vector3& v) { x01 = v.x; x11 = v.y; x21 = v.z; }
  engine::Vector3 Column2() const { return {x02, x12, x22}; }
  void SetColumn2(const engine::Vector3& v) { x02 = v.x; x12 = v.y; x22 = v.z; }
  // A negative index raises ArgumentOutOfRangeException ("r" / "c"); above 2 gives the zero vector.
  engine::Vector3 Row(int32_t r) const;
  engine::Vector3 Column(int32_t c) const;
  static Matrix3x3f FromRows(const engine::Vector3& row0, const engine::Vector3& row1, const engine::Vector3& row2);
  static Matrix3x3f FromColumns(const engine::Vector3& column0, const engine::Vector3& column1, const engine::Vector3& column2);

  std::unique_ptr<MatrixF> Multiply(float scale) const override;
  void Scale(float scale) override;
  std::unique_ptr<MatrixF> Clone() const override;
  bool Equals(const MatrixF* obj) const override;
  using MatrixF::Equals;
  int32_t GetHashCode() const override;
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const override;
  // Fields for 0 to 2; GetAt reads 0 elsewhere, SetAt raises ArgumentOutOfRangeException ("row", then
  // "column").
  float GetAt(int32_t row, int32_t column) const override;
  void SetAt(int32_t row, int32_t column, float value) override;

  // Each element widened exactly.
  operator Matrix3x3d() const;

  friend Matrix3x3f operator+(const Matrix3x3f& left, const Matrix3x3f& right);
  friend Matrix3x3f operator-(const Matrix3x3f& left, const Matrix3x3f& right);
  friend Matrix3x3f operator-(const Matrix3x3f& matrix);
  friend Matrix3x3f operator*(const Matrix3x3f& left, const Matrix3x3f& right);
  friend engine::Vector3 operator*(const engine::Vector3& left, const Matrix3x3f& right);
  friend engine::Vector3 operator*(const Matrix3x3f& left, const engine::Vector3& right);
  friend Matrix3x3f operator*(const Matrix3x3f& left, float right);
  friend Matrix3x3f operator*(float left, const Matrix3x3f& right);
  friend bool operator==(const Matrix3x3f& left, const Matrix3x3f& right);
  friend bool operator!=(const Matrix3x3f& left, const Matrix3x3f& right);

 private:
  float x00 = 0; float x01 = 0; float x02 = 0; float x10 = 0; float x11 = 0; float x12 = 0; float x20 = 0; float x21 = 0; float x22 = 0;
};

}  // namespace Stagio_Tools::Core
