#pragma once
// The 3 by 3 double matrix in named fields (x<row><column>), with direct field-wise operators and
// vector products; the indexers, transpose, coercion and text form are the base's. == is tolerant,
// Equals only holds for another Matrix3x3d.
#include <cstdint>
#include <memory>

#include "lib/math/vectors/Vector3d.h"
#include "lib/math/matrices/MatrixBase.h"

namespace Stagio_Tools::Core {

class Matrix3x3f;

class Matrix3x3d final : public MatrixD {
 public:
  using MatrixD::Multiply;
  Matrix3x3d();
  Matrix3x3d(double x00, double x01, double x02, double x10, double x11, double x12, double x20, double x21, double x22);
  // Refuses a stored size other than 3 by 3 (SerializationException).
  Matrix3x3d(const sys::SerializationInfo& info, sys::StreamingContext context);
  Matrix3x3d(const Matrix3x3d&) = default;
  Matrix3x3d& operator=(const Matrix3x3d&) = default;
  ~Matrix3x3d() override;

  double X00() const { return x00; }
  void SetX00(double value) { x00 = value; }
  double X01() const { return x01; }
  void SetX01(double value) { x01 = value; }
  double X02() const { return x02; }
  void SetX02(double value) { x02 = value; }
  double X10() const { return x10; }
  void SetX10(double value) { x10 = value; }
  double X11() const { return x11; }
  void SetX11(double value) { x11 = value; }
  double X12() const { return x12; }
  void SetX12(double value) { x12 = value; }
  double X20() const { return x20; }
  void SetX20(double value) { x20 = value; }
  double X21() const { return x21; }
  void SetX21(double value) { x21 = value; }
  double X22() const { return x22; }
  void SetX22(double value) { x22 = value; }
  Vector3d Row0() const { return {x00, x01, x02}; }
  void SetRow0(const Vector3d& v) { x00 = v.X; x01 = v.Y; x02 = v.Z; }
  Vector3d Row1() const { return {x10, x11, x12}; }
  void SetRow1(const Vector3d& v) { x10 = v.X; x11 = v.Y; x12 = v.Z; }
  Vector3d Row2() const { return {x20, x21, x22}; }
  void SetRow2(const Vector3d& v) { x20 = v.X; x21 = v.Y; x22 = v.Z; }
  Vector3d Column0() const { return {x00, x10, x20}; }
  void SetColumn0(const Vector3d& v) { x00 = v.X; x10 = v.Y; x20 = v.Z; }
  Vector3d Column1() const { return {x01, x11, x21}; }
  void SetColumn1(const Vector3d& v) { x01 = v.X; x11 = v.Y; x21 = v.Z; }
  Vector3d Column2() const { return {x02, x12, x22}; }
  void SetColumn2(const Vector3d& v) { x02 = v.X; x12 = v.Y; x22 = v.Z; }
  // A negative index raises ArgumentOutOfRangeException ("r" / "c"); above 2 gives the zero vector.
  Vector3d Row(int32_t r) const;
  Vector3d Column(int32_t c) const;
  static Matrix3x3d FromRows(const Vector3d& row0, const Vector3d& row1, const Vector3d& row2);
  static Matrix3x3d FromColumns(const Vector3d& column0, const Vector3d& column1, const Vector3d& column2);

  std::unique_ptr<MatrixD> Multiply(double scale) const override;
  void Scale(double scale) override;
  std::unique_ptr<MatrixD> Clone() const override;
  bool Equals(const MatrixD* obj) const override;
  using MatrixD::Equals;
  int32_t GetHashCode() const override;
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const override;
  // Fields for 0 to 2; GetAt reads 0 elsewhere, SetAt raises ArgumentOutOfRangeException ("row", then
  // "column").
  double GetAt(int32_t row, int32_t column) const override;
  void SetAt(int32_t row, int32_t column, double value) override;

  // Each element rounded to the nearest float.
  explicit operator Matrix3x3f() const;

  friend Matrix3x3d operator+(const Matrix3x3d& left, const Matrix3x3d& right);
  friend Matrix3x3d operator-(const Matrix3x3d& left, const Matrix3x3d& right);
  friend Matrix3x3d operator-(const Matrix3x3d& matrix);
  friend Matrix3x3d operator*(const Matrix3x3d& left, const Matrix3x3d& right);
  friend Vector3d operator*(const Vector3d& left, const Matrix3x3d& right);
  friend Vector3d operator*(const Matrix3x3d& left, const Vector3d& right);
  friend Matrix3x3d operator*(const Matrix3x3d& left, double right);
  friend Matrix3x3d operator*(double left, const Matrix3x3d& right);
  friend bool operator==(const Matrix3x3d& left, const Matrix3x3d& right);
  friend bool operator!=(const Matrix3x3d& left, const Matrix3x3d& right);

 private:
  double x00 = 0; double x01 = 0; double x02 = 0; double x10 = 0; double x11 = 0; double x12 = 0; double x20 = 0; double x21 = 0; double x22 = 0;
};

}  // namespace Stagio_Tools::Core
