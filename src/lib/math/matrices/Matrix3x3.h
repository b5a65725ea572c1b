#pragma once
// The 3 by 3 matrix in named fields (x<row><column>), one implementation for both element types:
// Matrix3x3d over double works with Vector3d, Matrix3x3f over float with the engine's Vector3.
// Direct field-wise operators and vector products; the indexers, transpose, coercion and text form
// are the base's. == is tolerant, Equals only holds for another matrix of the same class.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "lib/math/matrices/MatrixBase.h"
#include "lib/math/matrices/MatrixVectors.h"

namespace Stagio_Tools::Core {

template <class T>
class Matrix3x3;
using Matrix3x3d = Matrix3x3<double>;
using Matrix3x3f = Matrix3x3<float>;

template <class T>
class Matrix3x3 final : public MatrixBase<T> {
  using Base = MatrixBase<T>;
  using V = MatrixVectors<T>;

 public:
  using Vector3 = typename V::Vector3;
  using Twin = Matrix3x3<std::conditional_t<std::is_same_v<T, float>, double, float>>;

  using Base::Multiply;
  Matrix3x3();
  Matrix3x3(T x00, T x01, T x02, T x10, T x11, T x12, T x20, T x21, T x22);
  // Refuses a stored size other than 3 by 3 (SerializationException).
  Matrix3x3(const sys::SerializationInfo& info, sys::StreamingContext context);
  Matrix3x3(const Matrix3x3&) = default;
  Matrix3x3& operator=(const Matrix3x3&) = default;
  ~Matrix3x3() override;

  T X00() const { return x00; }
  void SetX00(T value) { x00 = value; }
  T X01() const { return x01; }
  void SetX01(T value) { x01 = value; }
  T X02() const { return x02; }
  void SetX02(T value) { x02 = value; }
  T X10() const { return x10; }
  void SetX10(T value) { x10 = value; }
  T X11() const { return x11; }
  void SetX11(T value) { x11 = value; }
  T X12() const { return x12; }
  void SetX12(T value) { x12 = value; }
  T X20() const { return x20; }
  void SetX20(T value) { x20 = value; }
  T X21() const { return x21; }
  void SetX21(T value) { x21 = value; }
  T X22() const { return x22; }
  void SetX22(T value) { x22 = value; }
  Vector3 Row0() const { return {x00, x01, x02}; }
  void SetRow0(const Vector3& v) { x00 = V::X(v); x01 = V::Y(v); x02 = V::Z(v); }
  Vector3 Row1() const { return {x10, x11, x12}; }
  void SetRow1(const Vector3& v) { x10 = V::X(v); x11 = V::Y(v); x12 = V::Z(v); }
  Vector3 Row2() const { return {x20, x21, x22}; }
  void SetRow2(const Vector3& v) { x20 = V::X(v); x21 = V::Y(v); x22 = V::Z(v); }
  Vector3 Column0() const { return {x00, x10, x20}; }
  void SetColumn0(const Vector3& v) { x00 = V::X(v); x10 = V::Y(v); x20 = V::Z(v); }
  Vector3 Column1() const { return {x01, x11, x21}; }
  void SetColumn1(const Vector3& v) { x01 = V::X(v); x11 = V::Y(v); x21 = V::Z(v); }
  Vector3 Column2() const { return {x02, x12, x22}; }
  void SetColumn2(const Vector3& v) { x02 = V::X(v); x12 = V::Y(v); x22 = V::Z(v); }
  // A negative index raises ArgumentOutOfRangeException ("r" / "c"); above 2 gives the zero vector.
  Vector3 Row(int32_t r) const;
  Vector3 Column(int32_t c) const;
  static Matrix3x3 FromRows(const Vector3& row0, const Vector3& row1, const Vector3& row2);
  static Matrix3x3 FromColumns(const Vector3& column0, const Vector3& column1, const Vector3& column2);

  std::unique_ptr<Base> Multiply(T scale) const override;
  void Scale(T scale) override;
  std::unique_ptr<Base> Clone() const override;
  bool Equals(const Base* obj) const override;
  using Base::Equals;
  int32_t GetHashCode() const override;
  void GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const override;
  // Fields for 0 to 2; GetAt reads 0 elsewhere, SetAt raises ArgumentOutOfRangeException ("row", then
  // "column").
  T GetAt(int32_t row, int32_t column) const override;
  void SetAt(int32_t row, int32_t column, T value) override;

  // To the other element type: a double matrix rounds each element to the nearest float
  // (explicit), a float one widens each exactly (implicit).
  explicit(std::is_same_v<T, double>) operator Twin() const;

  friend Matrix3x3 operator+(const Matrix3x3& left, const Matrix3x3& right) { return Sum(left, right); }
  friend Matrix3x3 operator-(const Matrix3x3& left, const Matrix3x3& right) { return Difference(left, right); }
  friend Matrix3x3 operator-(const Matrix3x3& matrix) { return matrix.Negated(); }
  friend Matrix3x3 operator*(const Matrix3x3& left, const Matrix3x3& right) { return Product(left, right); }
  friend Vector3 operator*(const Vector3& left, const Matrix3x3& right) { return right.RowTimes(left); }
  friend Vector3 operator*(const Matrix3x3& left, const Vector3& right) { return left.TimesColumn(right); }
  friend Matrix3x3 operator*(const Matrix3x3& left, T right) { return left.Scaled(right); }
  friend Matrix3x3 operator*(T left, const Matrix3x3& right) { return right.Scaled(left); }
  friend bool operator==(const Matrix3x3& left, const Matrix3x3& right) { return AreEqual(left, right); }
  friend bool operator!=(const Matrix3x3& left, const Matrix3x3& right) { return !AreEqual(left, right); }

 private:
  static Matrix3x3 Sum(const Matrix3x3& l, const Matrix3x3& r);
  static Matrix3x3 Difference(const Matrix3x3& l, const Matrix3x3& r);
  static Matrix3x3 Product(const Matrix3x3& l, const Matrix3x3& r);
  static bool AreEqual(const Matrix3x3& l, const Matrix3x3& r);
  Matrix3x3 Negated() const;
  Matrix3x3 Scaled(T s) const;
  Vector3 RowTimes(const Vector3& v) const;
  Vector3 TimesColumn(const Vector3& v) const;

  T x00 = 0; T x01 = 0; T x02 = 0; T x10 = 0; T x11 = 0; T x12 = 0; T x20 = 0; T x21 = 0; T x22 = 0;
};

extern template class Matrix3x3<float>;
extern template class Matrix3x3<double>;

}  // namespace Stagio_Tools::Core
