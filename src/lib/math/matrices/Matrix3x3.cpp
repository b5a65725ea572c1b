/*
 * Supplies the bodies of the 3 by 3 matrix template and instantiates them for float and double.
 * The operators declared in the class forward to the private helpers here, which read their
 * operands and return a new matrix or vector, while Scale and SetAt change the object itself.
 * Since the elements are nine separate fields, indexed access turns a row and column into a switch
 * key. GetObjectData and the constructor taking a SerializationInfo are a pair and must agree on
 * the element names.
 */
#include "lib/math/matrices/Matrix3x3.h"

#include "lib/math/CommonUtil.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

// The fields keep the zero initialisers of the class, so a default matrix is all zeros and not the
// identity.
template <class T>
Matrix3x3<T>::Matrix3x3() : Base(3, 3) {}

template <class T>
Matrix3x3<T>::Matrix3x3(T x00_, T x01_, T x02_, T x10_, T x11_, T x12_, T x20_, T x21_, T x22_)
    : Base(3, 3), x00(x00_), x01(x01_), x02(x02_), x10(x10_), x11(x11_), x12(x12_), x20(x20_), x21(x21_), x22(x22_) {}

// The base part is restored first, so the size can be tested before any element is read.
template <class T>
Matrix3x3<T>::Matrix3x3(const sys::SerializationInfo& info, sys::StreamingContext context) : Base(info, context) {
  // The this-> is needed because the base class depends on T, and unqualified names are not looked
  // up in such a base.
  if (this->Rows() != 3 || this->Columns() != 3) throw sys::SerializationException("A 3 by 3 matrix was stored with another size.");
  auto get = [&info](const char* name) -> T {
    // The branch that does not fit T is dropped at compile time, so each instantiation reads with
    // the call of its own precision.
    if constexpr (std::is_same_v<T, float>) {
      return info.GetSingle(name);
    } else {
      return info.GetDouble(name);
    }
  };
  x00 = get("x00");
  x01 = get("x01");
  x02 = get("x02");
  x10 = get("x10");
  x11 = get("x11");
  x12 = get("x12");
  x20 = get("x20");
  x21 = get("x21");
  x22 = get("x22");
}

template <class T>
Matrix3x3<T>::~Matrix3x3() = default;

template <class T>
typename Matrix3x3<T>::Vector3 Matrix3x3<T>::Row(int32_t r) const {
  // Tested ahead of the switch, whose default would otherwise turn a negative index into a zero
  // vector; index 0 is accepted.
  if (r < 0) throw sys::ArgumentOutOfRangeException("r", "The row index must be positive.");
  switch (r) {
    case 0: return Row0();
    case 1: return Row1();
    case 2: return Row2();
    default: return Vector3{};
  }
}

template <class T>
typename Matrix3x3<T>::Vector3 Matrix3x3<T>::Column(int32_t c) const {
  if (c < 0) throw sys::ArgumentOutOfRangeException("c", "The column index must be positive.");
  switch (c) {
    case 0: return Column0();
    case 1: return Column1();
    case 2: return Column2();
    default: return Vector3{};
  }
}

template <class T>
Matrix3x3<T> Matrix3x3<T>::FromRows(const Vector3& row0, const Vector3& row1, const Vector3& row2) {
  // The three setters together overwrite all nine fields, so nothing of the default value remains.
  Matrix3x3 m;
  m.SetRow0(row0);
  m.SetRow1(row1);
  m.SetRow2(row2);
  return m;
}

template <class T>
Matrix3x3<T> Matrix3x3<T>::FromColumns(const Vector3& column0, const Vector3& column1, const Vector3& column2) {
  Matrix3x3 m;
  m.SetColumn0(column0);
  m.SetColumn1(column1);
  m.SetColumn2(column2);
  return m;
}

// Returns a scaled copy owned by the caller and leaves this matrix alone; Scale does the same
// arithmetic in place.
template <class T>
std::unique_ptr<MatrixBase<T>> Matrix3x3<T>::Multiply(T scale) const { return std::make_unique<Matrix3x3>(*this * scale); }

template <class T>
void Matrix3x3<T>::Scale(T scale) {
  x00 *= scale;
  x01 *= scale;
  x02 *= scale;
  x10 *= scale;
  x11 *= scale;
  x12 *= scale;
  x20 *= scale;
  x21 *= scale;
  x22 *= scale;
}

template <class T>
std::unique_ptr<MatrixBase<T>> Matrix3x3<T>::Clone() const { return std::make_unique<Matrix3x3>(*this); }

template <class T>
bool Matrix3x3<T>::Equals(const Base* obj) const {
  // The cast gives null both for a null obj and for a matrix of another class, so either compares
  // unequal before the elements are touched.
  const auto* other = dynamic_cast<const Matrix3x3*>(obj);
  return other && *this == *other;
}

template <class T>
int32_t Matrix3x3<T>::GetHashCode() const { return CommonUtil::HashCode(V::Hash(Row0()), V::Hash(Row1()), V::Hash(Row2())); }

template <class T>
void Matrix3x3<T>::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const {
  // The base writes its part first, mirroring the loading constructor. Renaming a key here without
  // renaming it there breaks loading.
  Base::GetObjectData(info, context);
  info.AddValue("x00", x00);
  info.AddValue("x01", x01);
  info.AddValue("x02", x02);
  info.AddValue("x10", x10);
  info.AddValue("x11", x11);
  info.AddValue("x12", x12);
  info.AddValue("x20", x20);
  info.AddValue("x21", x21);
  info.AddValue("x22", x22);
}

template <class T>
T Matrix3x3<T>::GetAt(int32_t row, int32_t column) const {
  // Both indices are packed into one key, row * 16 + column: row 2, column 1 gives 33 and selects
  // x21.
  switch (row * 16 + column) {
    case 0: return x00;
    case 1: return x01;
    case 2: return x02;
    case 16: return x10;
    case 17: return x11;
    case 18: return x12;
    case 32: return x20;
    case 33: return x21;
    case 34: return x22;
    default: return 0;
  }
}

template <class T>
void Matrix3x3<T>::SetAt(int32_t row, int32_t column, T value) {
  if (row < 0 || row > 2) throw sys::ArgumentOutOfRangeException("row");
  if (column < 0 || column > 2) throw sys::ArgumentOutOfRangeException("column");
  // The two range checks leave nine possible keys, each with its own case, so no default is
  // needed.
  switch (row * 16 + column) {
    case 0: x00 = value; break;
    case 1: x01 = value; break;
    case 2: x02 = value; break;
    case 16: x10 = value; break;
    case 17: x11 = value; break;
    case 18: x12 = value; break;
    case 32: x20 = value; break;
    case 33: x21 = value; break;
    case 34: x22 = value; break;
  }
}

// U is the element type of the other instance, taken from the return type of X00 without running
// it: double for a float matrix, float for a double one.
template <class T>
Matrix3x3<T>::operator Twin() const {
  using U = decltype(Twin().X00());
  return Twin(static_cast<U>(x00), static_cast<U>(x01), static_cast<U>(x02), static_cast<U>(x10), static_cast<U>(x11),
              static_cast<U>(x12), static_cast<U>(x20), static_cast<U>(x21), static_cast<U>(x22));
}

template <class T>
Matrix3x3<T> Matrix3x3<T>::Sum(const Matrix3x3& l, const Matrix3x3& r) {
  return Matrix3x3(l.x00 + r.x00, l.x01 + r.x01, l.x02 + r.x02, l.x10 + r.x10, l.x11 + r.x11, l.x12 + r.x12, l.x20 + r.x20,
                   l.x21 + r.x21, l.x22 + r.x22);
}

template <class T>
Matrix3x3<T> Matrix3x3<T>::Difference(const Matrix3x3& l, const Matrix3x3& r) {
  return Matrix3x3(l.x00 - r.x00, l.x01 - r.x01, l.x02 - r.x02, l.x10 - r.x10, l.x11 - r.x11, l.x12 - r.x12, l.x20 - r.x20,
                   l.x21 - r.x21, l.x22 - r.x22);
}

template <class T>
Matrix3x3<T> Matrix3x3<T>::Negated() const { return Matrix3x3(-x00, -x01, -x02, -x10, -x11, -x12, -x20, -x21, -x22); }

template <class T>
Matrix3x3<T> Matrix3x3<T>::Scaled(T s) const {
  return Matrix3x3(x00 * s, x01 * s, x02 * s, x10 * s, x11 * s, x12 * s, x20 * s, x21 * s, x22 * s);
}

// Each result element is a row of l times a column of r, so the order of the operands matters. If
// l is the identity except for x01 = 2, row 0 of the result is row 0 of r plus twice its row 1.
template <class T>
Matrix3x3<T> Matrix3x3<T>::Product(const Matrix3x3& l, const Matrix3x3& r) {
  return Matrix3x3(l.x00 * r.x00 + l.x01 * r.x10 + l.x02 * r.x20,
      l.x00 * r.x01 + l.x01 * r.x11 + l.x02 * r.x21,
      l.x00 * r.x02 + l.x01 * r.x12 + l.x02 * r.x22,
      l.x10 * r.x00 + l.x11 * r.x10 + l.x12 * r.x20,
      l.x10 * r.x01 + l.x11 * r.x11 + l.x12 * r.x21,
      l.x10 * r.x02 + l.x11 * r.x12 + l.x12 * r.x22,
      l.x20 * r.x00 + l.x21 * r.x10 + l.x22 * r.x20,
      l.x20 * r.x01 + l.x21 * r.x11 + l.x22 * r.x21,
      l.x20 * r.x02 + l.x21 * r.x12 + l.x22 * r.x22);
}

// Treats v as a row on the left, which blends the matrix rows: (1, 2, 3) gives row 0 + 2 * row 1 +
// 3 * row 2.
template <class T>
typename Matrix3x3<T>::Vector3 Matrix3x3<T>::RowTimes(const Vector3& v) const {
  const T x = V::X(v), y = V::Y(v), z = V::Z(v);
  return {x * x00 + y * x10 + z * x20, x * x01 + y * x11 + z * x21, x * x02 + y * x12 + z * x22};
}

// Treats v as a column on the right, which blends the matrix columns: (1, 0, 0) gives column 0,
// where RowTimes would give row 0.
template <class T>
typename Matrix3x3<T>::Vector3 Matrix3x3<T>::TimesColumn(const Vector3& v) const {
  const T x = V::X(v), y = V::Y(v), z = V::Z(v);
  return {x00 * x + x01 * y + x02 * z, x10 * x + x11 * y + x12 * z, x20 * x + x21 * y + x22 * z};
}

// Each pair is judged on its own, so small differences do not add up across elements; the first
// pair that fails ends the comparison.
template <class T>
bool Matrix3x3<T>::AreEqual(const Matrix3x3& l, const Matrix3x3& r) {
  return CommonUtil::Equals(l.x00, r.x00) &&
         CommonUtil::Equals(l.x01, r.x01) &&
         CommonUtil::Equals(l.x02, r.x02) &&
         CommonUtil::Equals(l.x10, r.x10) &&
         CommonUtil::Equals(l.x11, r.x11) &&
         CommonUtil::Equals(l.x12, r.x12) &&
         CommonUtil::Equals(l.x20, r.x20) &&
         CommonUtil::Equals(l.x21, r.x21) &&
         CommonUtil::Equals(l.x22, r.x22);
}

// The bodies are in this source file, so other files link against these two instantiations; a
// further element type would need its own line here.
template class Matrix3x3<float>;
template class Matrix3x3<double>;

}  // namespace Stagio_Tools::Core
