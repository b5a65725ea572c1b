#pragma once
// The 4 by 4 matrix in named fields (x<row><column>), one implementation for both element types:
// Matrix4x4d over double works with Vector3d and Vector4d, Matrix4x4f over float with the engine's
// vectors and their rules (MatrixVectors.h). Direct field-wise operators and vector products; the
// indexers, transpose, coercion and text form are the base's. == is tolerant, Equals only holds for
// another matrix of the same class. Transforms act on row vectors (translation in the last row,
// A x B applies A first); angles are in radians.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "lib/math/matrices/MatrixBase.h"
#include "lib/math/matrices/MatrixVectors.h"

namespace Stagio_Tools::Core {

template <class T>
class Matrix4x4;
using Matrix4x4d = Matrix4x4<double>;
using Matrix4x4f = Matrix4x4<float>;

template <class T>
class Matrix4x4 final : public MatrixBase<T> {
  using Base = MatrixBase<T>;
  using V = MatrixVectors<T>;

 public:
  using Vector3 = typename V::Vector3;
  using Vector4 = typename V::Vector4;
  using Twin = Matrix4x4<std::conditional_t<std::is_same_v<T, float>, double, float>>;

  using Base::Multiply;
  Matrix4x4();
  Matrix4x4(T x00, T x01, T x02, T x03, T x10, T x11, T x12, T x13, T x20, T x21, T x22, T x23, T x30, T x31, T x32, T x33);
  // Refuses a stored size other than 4 by 4 (SerializationException).
  Matrix4x4(const sys::SerializationInfo& info, sys::StreamingContext context);
  Matrix4x4(const Matrix4x4&) = default;
  Matrix4x4& operator=(const Matrix4x4&) = default;
  ~Matrix4x4() override;

  T X00() const { return x00; }
  void SetX00(T value) { x00 = value; }
  T X01() const { return x01; }
  void SetX01(T value) { x01 = value; }
  T X02() const { return x02; }
  void SetX02(T value) { x02 = value; }
  T X03() const { return x03; }
  void SetX03(T value) { x03 = value; }
  T X10() const { return x10; }
  void SetX10(T value) { x10 = value; }
  T X11() const { return x11; }
  void SetX11(T value) { x11 = value; }
  T X12() const { return x12; }
  void SetX12(T value) { x12 = value; }
  T X13() const { return x13; }
  void SetX13(T value) { x13 = value; }
  T X20() const { return x20; }
  void SetX20(T value) { x20 = value; }
  T X21() const { return x21; }
  void SetX21(T value) { x21 = value; }
  T X22() const { return x22; }
  void SetX22(T value) { x22 = value; }
  T X23() const { return x23; }
  void SetX23(T value) { x23 = value; }
  T X30() const { return x30; }
  void SetX30(T value) { x30 = value; }
  T X31() const { return x31; }
  void SetX31(T value) { x31 = value; }
  T X32() const { return x32; }
  void SetX32(T value) { x32 = value; }
  T X33() const { return x33; }
  void SetX33(T value) { x33 = value; }
  Vector4 Row0() const { return {x00, x01, x02, x03}; }
  void SetRow0(const Vector4& v) { x00 = V::X(v); x01 = V::Y(v); x02 = V::Z(v); x03 = V::W(v); }
  Vector4 Row1() const { return {x10, x11, x12, x13}; }
  void SetRow1(const Vector4& v) { x10 = V::X(v); x11 = V::Y(v); x12 = V::Z(v); x13 = V::W(v); }
  Vector4 Row2() const { return {x20, x21, x22, x23}; }
  void SetRow2(const Vector4& v) { x20 = V::X(v); x21 = V::Y(v); x22 = V::Z(v); x23 = V::W(v); }
  Vector4 Row3() const { return {x30, x31, x32, x33}; }
  void SetRow3(const Vector4& v) { x30 = V::X(v); x31 = V::Y(v); x32 = V::Z(v); x33 = V::W(v); }
  Vector4 Column0() const { return {x00, x10, x20, x30}; }
  void SetColumn0(const Vector4& v) { x00 = V::X(v); x10 = V::Y(v); x20 = V::Z(v); x30 = V::W(v); }
  Vector4 Column1() const { return {x01, x11, x21, x31}; }
  void SetColumn1(const Vector4& v) { x01 = V::X(v); x11 = V::Y(v); x21 = V::Z(v); x31 = V::W(v); }
  Vector4 Column2() const { return {x02, x12, x22, x32}; }
  void SetColumn2(const Vector4& v) { x02 = V::X(v); x12 = V::Y(v); x22 = V::Z(v); x32 = V::W(v); }
  Vector4 Column3() const { return {x03, x13, x23, x33}; }
  void SetColumn3(const Vector4& v) { x03 = V::X(v); x13 = V::Y(v); x23 = V::Z(v); x33 = V::W(v); }
  // A negative index raises ArgumentOutOfRangeException ("r" / "c"); above 3 gives the zero vector.
  Vector4 Row(int32_t r) const;
  Vector4 Column(int32_t c) const;
  static Matrix4x4 FromRows(const Vector4& row0, const Vector4& row1, const Vector4& row2, const Vector4& row3);
  static Matrix4x4 FromColumns(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3);
  static Matrix4x4 Identity();
  static Matrix4x4 Identity(T scale);
  static Matrix4x4 Translation(const Vector3& translation);
  static Matrix4x4 Scale(const Vector3& scale);
  static Matrix4x4 RotationX(T theta);
  static Matrix4x4 RotationY(T theta);
  static Matrix4x4 RotationZ(T theta);
  static Matrix4x4 Rotation(const Vector3& axis, T angle);
  static Matrix4x4 LookAt(const Vector3& eye, const Vector3& target, const Vector3& up);
  static Matrix4x4 Frustum(T left, T right, T bottom, T top, T near, T far);
  // fov is the full vertical angle.
  static Matrix4x4 Perspective(T fov, T aspect, T near, T far);
  static Matrix4x4 Orthographic(T width, T height, T near, T far);
  static Matrix4x4 Orthographic(T left, T right, T bottom, T top, T near, T far);
  // Gauss-Jordan elimination with full pivoting on a copy; the receiver is unchanged. A pivot
  // within the tolerance of 0, a pass without a non-zero candidate or a column pivoted twice
  // raises InvalidOperationException ("Matrix is singular and cannot be inverted."; a float
  // matrix says "MatrixUtil is singular and cannot be inverted.").
  std::unique_ptr<Base> Invert() const;

  std::unique_ptr<Base> Multiply(T scale) const override;
  void Scale(T scale) override;
  std::unique_ptr<Base> Clone() const override;
  bool Equals(const Base* obj) const override;
  using Base::Equals;
  int32_t GetHashCode() const override;
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const override;
  // Fields for 0 to 3; GetAt reads 0 elsewhere, SetAt raises ArgumentOutOfRangeException ("row", then
  // "column").
  T GetAt(int32_t row, int32_t column) const override;
  void SetAt(int32_t row, int32_t column, T value) override;

  // To the other element type: a double matrix rounds each element to the nearest float
  // (explicit), a float one widens each exactly (implicit).
  explicit(std::is_same_v<T, double>) operator Twin() const;

  friend Matrix4x4 operator+(const Matrix4x4& left, const Matrix4x4& right) { return Sum(left, right); }
  friend Matrix4x4 operator-(const Matrix4x4& left, const Matrix4x4& right) { return Difference(left, right); }
  friend Matrix4x4 operator-(const Matrix4x4& matrix) { return Negated(matrix); }
  friend Matrix4x4 operator*(const Matrix4x4& left, const Matrix4x4& right) { return Product(left, right); }
  friend Vector4 operator*(const Vector4& left, const Matrix4x4& right) { return RowTimes(left, right); }
  friend Vector4 operator*(const Matrix4x4& left, const Vector4& right) { return TimesColumn(left, right); }
  friend Matrix4x4 operator*(const Matrix4x4& left, T right) { return Scaled(left, right); }
  friend Matrix4x4 operator*(T left, const Matrix4x4& right) { return Scaled(right, left); }
  friend bool operator==(const Matrix4x4& left, const Matrix4x4& right) { return AreEqual(left, right); }
  friend bool operator!=(const Matrix4x4& left, const Matrix4x4& right) { return !AreEqual(left, right); }

 private:
  static Matrix4x4 Sum(const Matrix4x4& l, const Matrix4x4& r);
  static Matrix4x4 Difference(const Matrix4x4& l, const Matrix4x4& r);
  static Matrix4x4 Negated(const Matrix4x4& m);
  static Matrix4x4 Product(const Matrix4x4& l, const Matrix4x4& r);
  static Matrix4x4 Scaled(const Matrix4x4& l, T s);
  static Vector4 RowTimes(const Vector4& v, const Matrix4x4& m);
  static Vector4 TimesColumn(const Matrix4x4& m, const Vector4& v);
  static bool AreEqual(const Matrix4x4& l, const Matrix4x4& r);

  T x00 = 0; T x01 = 0; T x02 = 0; T x03 = 0; T x10 = 0; T x11 = 0; T x12 = 0; T x13 = 0; T x20 = 0; T x21 = 0; T x22 = 0; T x23 = 0; T x30 = 0; T x31 = 0; T x32 = 0; T x33 = 0;
};

extern template class Matrix4x4<float>;
extern template class Matrix4x4<double>;

}  // namespace Stagio_Tools::Core
