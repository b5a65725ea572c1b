#pragma once
// The 4 by 4 double matrix in named fields (x<row><column>), with direct field-wise operators and
// vector products; the indexers, transpose, coercion and text form are the base's. == is tolerant,
// Equals only holds for another Matrix4x4d. Transforms act on row vectors (translation in the last
// row, A x B applies A first); angles are in radians.
#include <cstdint>
#include <memory>

#include "lib/math/vectors/Vector4d.h"
#include "lib/math/vectors/Vector3d.h"
#include "lib/math/matrices/MatrixBase.h"

namespace Stagio_Tools::Core {

class Matrix4x4f;

class Matrix4x4d final : public MatrixD {
 public:
  using MatrixD::Multiply;
  Matrix4x4d();
  Matrix4x4d(double x00, double x01, double x02, double x03, double x10, double x11, double x12, double x13, double x20, double x21, double x22, double x23, double x30, double x31, double x32, double x33);
  // Refuses a stored size other than 4 by 4 (SerializationException).
  Matrix4x4d(const sys::SerializationInfo& info, sys::StreamingContext context);
  Matrix4x4d(const Matrix4x4d&) = default;
  Matrix4x4d& operator=(const Matrix4x4d&) = default;
  ~Matrix4x4d() override;

  double X00() const { return x00; }
  void SetX00(double value) { x00 = value; }
  double X01() const { return x01; }
  void SetX01(double value) { x01 = value; }
  double X02() const { return x02; }
  void SetX02(double value) { x02 = value; }
  double X03() const { return x03; }
  void SetX03(double value) { x03 = value; }
  double X10() const { return x10; }
  void SetX10(double value) { x10 = value; }
  double X11() const { return x11; }
  void SetX11(double value) { x11 = value; }
  double X12() const { return x12; }
  void SetX12(double value) { x12 = value; }
  double X13() const { return x13; }
  void SetX13(double value) { x13 = value; }
  double X20() const { return x20; }
  void SetX20(double value) { x20 = value; }
  double X21() const { return x21; }
  void SetX21(double value) { x21 = value; }
  double X22() const { return x22; }
  void SetX22(double value) { x22 = value; }
  double X23() const { return x23; }
  void SetX23(double value) { x23 = value; }
  double X30() const { return x30; }
  void SetX30(double value) { x30 = value; }
  double X31() const { return x31; }
  void SetX31(double value) { x31 = value; }
  double X32() const { return x32; }
  void SetX32(double value) { x32 = value; }
  double X33() const { return x33; }
  void SetX33(double value) { x33 = value; }
  Vector4d Row0() const { return {x00, x01, x02, x03}; }
  void SetRow0(const Vector4d& v) { x00 = v.X; x01 = v.Y; x02 = v.Z; x03 = v.W; }
  Vector4d Row1() const { return {x10, x11, x12, x13}; }
  void SetRow1(const Vector4d& v) { x10 = v.X; x11 = v.Y; x12 = v.Z; x13 = v.W; }
  Vector4d Row2() const { return {x20, x21, x22, x23}; }
  void SetRow2(const Vector4d& v) { x20 = v.X; x21 = v.Y; x22 = v.Z; x23 = v.W; }
  Vector4d Row3() const { return {x30, x31, x32, x33}; }
  void SetRow3(const Vector4d& v) { x30 = v.X; x31 = v.Y; x32 = v.Z; x33 = v.W; }
  Vector4d Column0() const { return {x00, x10, x20, x30}; }
  void SetColumn0(const Vector4d& v) { x00 = v.X; x10 = v.Y; x20 = v.Z; x30 = v.W; }
  Vector4d Column1() const { return {x01, x11, x21, x31}; }
  void SetColumn1(const Vector4d& v) { x01 = v.X; x11 = v.Y; x21 = v.Z; x31 = v.W; }
  Vector4d Column2() const { return {x02, x12, x22, x32}; }
  void SetColumn2(const Vector4d& v) { x02 = v.X; x12 = v.Y; x22 = v.Z; x32 = v.W; }
  Vector4d Column3() const { return {x03, x13, x23, x33}; }
  void SetColumn3(const Vector4d& v) { x03 = v.X; x13 = v.Y; x23 = v.Z; x33 = v.W; }
  // A negative index raises ArgumentOutOfRangeException ("r" / "c"); above 3 gives the zero vector.
  Vector4d Row(int32_t r) const;
  Vector4d Column(int32_t c) const;
  static Matrix4x4d FromRows(const Vector4d& row0, const Vector4d& row1, const Vector4d& row2, const Vector4d& row3);
  static Matrix4x4d FromColumns(const Vector4d& column0, const Vector4d& column1, const Vector4d& column2, const Vector4d& column3);
  static Matrix4x4d Identity();
  static Matrix4x4d Identity(double scale);
  static Matrix4x4d Translation(const Vector3d& translation);
  static Matrix4x4d Scale(const Vector3d& scale);
  static Matrix4x4d RotationX(double theta);
  static Matrix4x4d RotationY(double theta);
  static Matrix4x4d RotationZ(double theta);
  static Matrix4x4d Rotation(const Vector3d& axis, double angle);
  static Matrix4x4d LookAt(const Vector3d& eye, const Vector3d& target, const Vector3d& up);
  static Matrix4x4d Frustum(double left, double right, double bottom, double top, double near, double far);
  // fov is the full vertical angle.
  static Matrix4x4d Perspective(double fov, double aspect, double near, double far);
  static Matrix4x4d Orthographic(double width, double height, double near, double far);
  static Matrix4x4d Orthographic(double left, double right, double bottom, double top, double near, double far);
  // Gauss-Jordan elimination with full pivoting on a copy; the receiver is unchanged. A pivot
  // within the tolerance of 0, a pass without a non-zero candidate or a column pivoted twice
  // raises InvalidOperationException ("Matrix is singular and cannot be inverted.").
  std::unique_ptr<MatrixD> Invert() const;

  std::unique_ptr<MatrixD> Multiply(double scale) const override;
  void Scale(double scale) override;
  std::unique_ptr<MatrixD> Clone() const override;
  bool Equals(const MatrixD* obj) const override;
  using MatrixD::Equals;
  int32_t GetHashCode() const override;
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const override;
  // Fields for 0 to 3; GetAt reads 0 elsewhere, SetAt raises ArgumentOutOfRangeException ("row", then
  // "column").
  double GetAt(int32_t row, int32_t column) const override;
  void SetAt(int32_t row, int32_t column, double value) override;

  // Each element rounded to the nearest float.
  explicit operator Matrix4x4f() const;

  friend Matrix4x4d operator+(const Matrix4x4d& left, const Matrix4x4d& right);
  friend Matrix4x4d operator-(const Matrix4x4d& left, const Matrix4x4d& right);
  friend Matrix4x4d operator-(const Matrix4x4d& matrix);
  friend Matrix4x4d operator*(const Matrix4x4d& left, const Matrix4x4d& right);
  friend Vector4d operator*(const Vector4d& left, const Matrix4x4d& right);
  friend Vector4d operator*(const Matrix4x4d& left, const Vector4d& right);
  friend Matrix4x4d operator*(const Matrix4x4d& left, double right);
  friend Matrix4x4d operator*(double left, const Matrix4x4d& right);
  friend bool operator==(const Matrix4x4d& left, const Matrix4x4d& right);
  friend bool operator!=(const Matrix4x4d& left, const Matrix4x4d& right);

 private:
  double x00 = 0; double x01 = 0; double x02 = 0; double x03 = 0; double x10 = 0; double x11 = 0; double x12 = 0; double x13 = 0; double x20 = 0; double x21 = 0; double x22 = 0; double x23 = 0; double x30 = 0; double x31 = 0; double x32 = 0; double x33 = 0;
};

}  // namespace Stagio_Tools::Core
