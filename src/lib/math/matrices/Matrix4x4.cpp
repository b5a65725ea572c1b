/*
 * Supplies the bodies of the 4 by 4 matrix template for float and double: element access,
 * arithmetic, the stored form, inversion, and builders for projections, placements and views. The
 * builders are laid out for vectors multiplied from the left as rows, so a translation sits in row
 * 3 and the left factor of a product acts first. Some build on others: Perspective works out
 * bounds for Frustum, and LookAt joins Translation with a rotation. Builders that start from a
 * default matrix set only some cells and rely on the rest being zero.
 */
#include "lib/math/matrices/Matrix4x4.h"

#include <cmath>

#include "lib/math/CommonUtil.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

template <class T>
Matrix4x4<T>::Matrix4x4() : Base(4, 4) {}

template <class T>
Matrix4x4<T>::Matrix4x4(T x00_, T x01_, T x02_, T x03_, T x10_, T x11_, T x12_, T x13_, T x20_, T x21_, T x22_, T x23_, T x30_, T x31_, T x32_, T x33_)
    : Base(4, 4), x00(x00_), x01(x01_), x02(x02_), x03(x03_), x10(x10_), x11(x11_), x12(x12_), x13(x13_), x20(x20_), x21(x21_), x22(x22_), x23(x23_), x30(x30_), x31(x31_), x32(x32_), x33(x33_) {}

// Restores the base part, checks the size, then reads the sixteen elements by name; the names must
// stay the same as in GetObjectData.
template <class T>
Matrix4x4<T>::Matrix4x4(const sys::SerializationInfo& info, sys::StreamingContext context) : Base(info, context) {
  if (this->Rows() != 4 || this->Columns() != 4) throw sys::SerializationException("A 4 by 4 matrix was stored with another size.");
  auto get = [&info](const char* name) -> T {
    // Decided at compile time, so the float instance contains only the GetSingle call and the
    // double instance only GetDouble.
    if constexpr (std::is_same_v<T, float>) {
      return info.GetSingle(name);
    } else {
      return info.GetDouble(name);
    }
  };
  x00 = get("x00");
  x01 = get("x01");
  x02 = get("x02");
  x03 = get("x03");
  x10 = get("x10");
  x11 = get("x11");
  x12 = get("x12");
  x13 = get("x13");
  x20 = get("x20");
  x21 = get("x21");
  x22 = get("x22");
  x23 = get("x23");
  x30 = get("x30");
  x31 = get("x31");
  x32 = get("x32");
  x33 = get("x33");
}

template <class T>
Matrix4x4<T>::~Matrix4x4() = default;

template <class T>
typename Matrix4x4<T>::Vector4 Matrix4x4<T>::Row(int32_t r) const {
  // A negative index raises, while one above 3 quietly gives a zero vector through the default of
  // the switch.
  if (r < 0) throw sys::ArgumentOutOfRangeException("r", "The row index must be positive.");
  switch (r) {
    case 0: return Row0();
    case 1: return Row1();
    case 2: return Row2();
    case 3: return Row3();
    default: return Vector4{};
  }
}

template <class T>
typename Matrix4x4<T>::Vector4 Matrix4x4<T>::Column(int32_t c) const {
  if (c < 0) throw sys::ArgumentOutOfRangeException("c", "The column index must be positive.");
  switch (c) {
    case 0: return Column0();
    case 1: return Column1();
    case 2: return Column2();
    case 3: return Column3();
    default: return Vector4{};
  }
}

template <class T>
Matrix4x4<T> Matrix4x4<T>::FromRows(const Vector4& row0, const Vector4& row1, const Vector4& row2, const Vector4& row3) {
  // The four setters are meant to cover all sixteen fields between them, so their order is free.
  Matrix4x4 m;
  m.SetRow0(row0);
  m.SetRow1(row1);
  m.SetRow2(row2);
  m.SetRow3(row3);
  return m;
}

template <class T>
Matrix4x4<T> Matrix4x4<T>::FromColumns(const Vector4& column0, const Vector4& column1, const Vector4& column2, const Vector4& column3) {
  Matrix4x4 m;
  m.SetColumn0(column0);
  m.SetColumn1(column1);
  m.SetColumn2(column2);
  m.SetColumn3(column3);
  return m;
}

// Gives the caller a new matrix to own; the member Scale changes this one.
template <class T>
std::unique_ptr<MatrixBase<T>> Matrix4x4<T>::Multiply(T scale) const { return std::make_unique<Matrix4x4>(*this * scale); }

// Multiplies all sixteen elements, x33 included. A transformed row vector therefore has its w
// scaled too, and dividing by w gives the same point as before; to resize geometry, use the matrix
// built by the static Scale.
template <class T>
void Matrix4x4<T>::Scale(T scale) {
  x00 *= scale;
  x01 *= scale;
  x02 *= scale;
  x03 *= scale;
  x10 *= scale;
  x11 *= scale;
  x12 *= scale;
  x13 *= scale;
  x20 *= scale;
  x21 *= scale;
  x22 *= scale;
  x23 *= scale;
  x30 *= scale;
  x31 *= scale;
  x32 *= scale;
  x33 *= scale;
}

template <class T>
std::unique_ptr<MatrixBase<T>> Matrix4x4<T>::Clone() const { return std::make_unique<Matrix4x4>(*this); }

template <class T>
bool Matrix4x4<T>::Equals(const Base* obj) const {
  // Null stands for both a null argument and a matrix of another class; either way the result is
  // false.
  const auto* other = dynamic_cast<const Matrix4x4*>(obj);
  return other && *this == *other;
}

template <class T>
int32_t Matrix4x4<T>::GetHashCode() const { return CommonUtil::HashCode(V::Hash(Row0()), V::Hash(Row1()), V::Hash(Row2()), V::Hash(Row3())); }

template <class T>
void Matrix4x4<T>::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const {
  // Written ahead of the elements because loading restores the base part and tests its size first.
  Base::GetObjectData(info, context);
  info.AddValue("x00", x00);
  info.AddValue("x01", x01);
  info.AddValue("x02", x02);
  info.AddValue("x03", x03);
  info.AddValue("x10", x10);
  info.AddValue("x11", x11);
  info.AddValue("x12", x12);
  info.AddValue("x13", x13);
  info.AddValue("x20", x20);
  info.AddValue("x21", x21);
  info.AddValue("x22", x22);
  info.AddValue("x23", x23);
  info.AddValue("x30", x30);
  info.AddValue("x31", x31);
  info.AddValue("x32", x32);
  info.AddValue("x33", x33);
}

template <class T>
T Matrix4x4<T>::GetAt(int32_t row, int32_t column) const {
  // A step of 16 per row leaves room for the four columns: row 3, column 2 gives 50 and selects
  // x32.
  switch (row * 16 + column) {
    case 0: return x00;
    case 1: return x01;
    case 2: return x02;
    case 3: return x03;
    case 16: return x10;
    case 17: return x11;
    case 18: return x12;
    case 19: return x13;
    case 32: return x20;
    case 33: return x21;
    case 34: return x22;
    case 35: return x23;
    case 48: return x30;
    case 49: return x31;
    case 50: return x32;
    case 51: return x33;
    default: return 0;
  }
}

template <class T>
void Matrix4x4<T>::SetAt(int32_t row, int32_t column, T value) {
  if (row < 0 || row > 3) throw sys::ArgumentOutOfRangeException("row");
  if (column < 0 || column > 3) throw sys::ArgumentOutOfRangeException("column");
  // After the range checks the key is one of the sixteen listed, so a write cannot be silently
  // dropped.
  switch (row * 16 + column) {
    case 0: x00 = value; break;
    case 1: x01 = value; break;
    case 2: x02 = value; break;
    case 3: x03 = value; break;
    case 16: x10 = value; break;
    case 17: x11 = value; break;
    case 18: x12 = value; break;
    case 19: x13 = value; break;
    case 32: x20 = value; break;
    case 33: x21 = value; break;
    case 34: x22 = value; break;
    case 35: x23 = value; break;
    case 48: x30 = value; break;
    case 49: x31 = value; break;
    case 50: x32 = value; break;
    case 51: x33 = value; break;
  }
}

// Converts to the instance with the other element type. Going from double to float loses digits
// that converting back does not restore.
template <class T>
Matrix4x4<T>::operator Twin() const {
  using U = decltype(Twin().X00());
  return Twin(static_cast<U>(x00), static_cast<U>(x01), static_cast<U>(x02), static_cast<U>(x03), static_cast<U>(x10), static_cast<U>(x11), static_cast<U>(x12), static_cast<U>(x13), static_cast<U>(x20), static_cast<U>(x21), static_cast<U>(x22), static_cast<U>(x23), static_cast<U>(x30), static_cast<U>(x31), static_cast<U>(x32), static_cast<U>(x33));
}

template <class T>
Matrix4x4<T> Matrix4x4<T>::Sum(const Matrix4x4& l, const Matrix4x4& r) { return Matrix4x4(l.x00 + r.x00, l.x01 + r.x01, l.x02 + r.x02, l.x03 + r.x03, l.x10 + r.x10, l.x11 + r.x11, l.x12 + r.x12, l.x13 + r.x13, l.x20 + r.x20, l.x21 + r.x21, l.x22 + r.x22, l.x23 + r.x23, l.x30 + r.x30, l.x31 + r.x31, l.x32 + r.x32, l.x33 + r.x33); }
template <class T>
Matrix4x4<T> Matrix4x4<T>::Difference(const Matrix4x4& l, const Matrix4x4& r) { return Matrix4x4(l.x00 - r.x00, l.x01 - r.x01, l.x02 - r.x02, l.x03 - r.x03, l.x10 - r.x10, l.x11 - r.x11, l.x12 - r.x12, l.x13 - r.x13, l.x20 - r.x20, l.x21 - r.x21, l.x22 - r.x22, l.x23 - r.x23, l.x30 - r.x30, l.x31 - r.x31, l.x32 - r.x32, l.x33 - r.x33); }
template <class T>
Matrix4x4<T> Matrix4x4<T>::Negated(const Matrix4x4& m) { return Matrix4x4(-m.x00, -m.x01, -m.x02, -m.x03, -m.x10, -m.x11, -m.x12, -m.x13, -m.x20, -m.x21, -m.x22, -m.x23, -m.x30, -m.x31, -m.x32, -m.x33); }
template <class T>
Matrix4x4<T> Matrix4x4<T>::Scaled(const Matrix4x4& l, T s) { return Matrix4x4(l.x00 * s, l.x01 * s, l.x02 * s, l.x03 * s, l.x10 * s, l.x11 * s, l.x12 * s, l.x13 * s, l.x20 * s, l.x21 * s, l.x22 * s, l.x23 * s, l.x30 * s, l.x31 * s, l.x32 * s, l.x33 * s); }

// Element (i, j) is row i of l times column j of r. For row vectors this means l acts first, which
// LookAt depends on when it puts the translation on the left.
template <class T>
Matrix4x4<T> Matrix4x4<T>::Product(const Matrix4x4& l, const Matrix4x4& r) {
  return Matrix4x4(l.x00 * r.x00 + l.x01 * r.x10 + l.x02 * r.x20 + l.x03 * r.x30,
      l.x00 * r.x01 + l.x01 * r.x11 + l.x02 * r.x21 + l.x03 * r.x31,
      l.x00 * r.x02 + l.x01 * r.x12 + l.x02 * r.x22 + l.x03 * r.x32,
      l.x00 * r.x03 + l.x01 * r.x13 + l.x02 * r.x23 + l.x03 * r.x33,
      l.x10 * r.x00 + l.x11 * r.x10 + l.x12 * r.x20 + l.x13 * r.x30,
      l.x10 * r.x01 + l.x11 * r.x11 + l.x12 * r.x21 + l.x13 * r.x31,
      l.x10 * r.x02 + l.x11 * r.x12 + l.x12 * r.x22 + l.x13 * r.x32,
      l.x10 * r.x03 + l.x11 * r.x13 + l.x12 * r.x23 + l.x13 * r.x33,
      l.x20 * r.x00 + l.x21 * r.x10 + l.x22 * r.x20 + l.x23 * r.x30,
      l.x20 * r.x01 + l.x21 * r.x11 + l.x22 * r.x21 + l.x23 * r.x31,
      l.x20 * r.x02 + l.x21 * r.x12 + l.x22 * r.x22 + l.x23 * r.x32,
      l.x20 * r.x03 + l.x21 * r.x13 + l.x22 * r.x23 + l.x23 * r.x33,
      l.x30 * r.x00 + l.x31 * r.x10 + l.x32 * r.x20 + l.x33 * r.x30,
      l.x30 * r.x01 + l.x31 * r.x11 + l.x32 * r.x21 + l.x33 * r.x31,
      l.x30 * r.x02 + l.x31 * r.x12 + l.x32 * r.x22 + l.x33 * r.x32,
      l.x30 * r.x03 + l.x31 * r.x13 + l.x32 * r.x23 + l.x33 * r.x33);
}

// Takes v as a row. With v = (0, 0, 0, 1) the result is row 3, where Translation stores its
// offset.
template <class T>
typename Matrix4x4<T>::Vector4 Matrix4x4<T>::RowTimes(const Vector4& v, const Matrix4x4& m) {
  const T X = V::X(v), Y = V::Y(v), Z = V::Z(v), W = V::W(v);
  return {X * m.x00 + Y * m.x10 + Z * m.x20 + W * m.x30, X * m.x01 + Y * m.x11 + Z * m.x21 + W * m.x31, X * m.x02 + Y * m.x12 + Z * m.x22 + W * m.x32, X * m.x03 + Y * m.x13 + Z * m.x23 + W * m.x33};
}

// Takes v as a column. With v = (0, 0, 0, 1) the result is column 3, so the matrices from
// Translation do not move a point multiplied this way.
template <class T>
typename Matrix4x4<T>::Vector4 Matrix4x4<T>::TimesColumn(const Matrix4x4& m, const Vector4& v) {
  const T X = V::X(v), Y = V::Y(v), Z = V::Z(v), W = V::W(v);
  return {m.x00 * X + m.x01 * Y + m.x02 * Z + m.x03 * W, m.x10 * X + m.x11 * Y + m.x12 * Z + m.x13 * W, m.x20 * X + m.x21 * Y + m.x22 * Z + m.x23 * W, m.x30 * X + m.x31 * Y + m.x32 * Z + m.x33 * W};
}

// The elements are compared pair by pair and the first mismatch settles the answer.
template <class T>
bool Matrix4x4<T>::AreEqual(const Matrix4x4& l, const Matrix4x4& r) {
  return CommonUtil::Equals(l.x00, r.x00) &&
         CommonUtil::Equals(l.x01, r.x01) &&
         CommonUtil::Equals(l.x02, r.x02) &&
         CommonUtil::Equals(l.x03, r.x03) &&
         CommonUtil::Equals(l.x10, r.x10) &&
         CommonUtil::Equals(l.x11, r.x11) &&
         CommonUtil::Equals(l.x12, r.x12) &&
         CommonUtil::Equals(l.x13, r.x13) &&
         CommonUtil::Equals(l.x20, r.x20) &&
         CommonUtil::Equals(l.x21, r.x21) &&
         CommonUtil::Equals(l.x22, r.x22) &&
         CommonUtil::Equals(l.x23, r.x23) &&
         CommonUtil::Equals(l.x30, r.x30) &&
         CommonUtil::Equals(l.x31, r.x31) &&
         CommonUtil::Equals(l.x32, r.x32) &&
         CommonUtil::Equals(l.x33, r.x33);
}


template <class T>
Matrix4x4<T> Matrix4x4<T>::Identity() { return Identity(1); }

// Puts scale on the whole diagonal, including x33, so Identity(2) turns (1, 1, 1, 1) into (2, 2,
// 2, 2).
template <class T>
Matrix4x4<T> Matrix4x4<T>::Identity(T scale) {
  Matrix4x4 m;
  m.x00 = m.x11 = m.x22 = m.x33 = scale;
  return m;
}

template <class T>
Matrix4x4<T> Matrix4x4<T>::Frustum(T left, T right, T bottom, T top, T near, T far) {
  // Each difference is a divisor, so left and right, bottom and top, and near and far must differ.
  T a = T(1) / (right - left), b = T(1) / (top - bottom), f = T(1) / (far - near);
  Matrix4x4 m;
  m.x00 = T(2) * near * a;
  m.x11 = T(2) * near * b;
  m.x20 = (left + right) * a;
  m.x21 = (bottom + top) * b;
  m.x22 = -(near + far) * f;
  // Copies -z into w for row vectors. x33 stays 0, so dividing by w is what makes distant points
  // shrink towards the centre.
  m.x23 = -1;
  // Works with x22 to map depth to -1..1 after the division by w. For near 1 and far 3, x22 is -2
  // and x32 is -3: z = -1 gives -1 with w = 1, and z = -3 gives 3 with w = 3, hence -1 and 1.
  m.x32 = T(-2) * near * far * f;
  return m;
}

template <class T>
Matrix4x4<T> Matrix4x4<T>::Orthographic(T width, T height, T near, T far) {
  // Centres the volume on the z axis: width 4 gives left -2 and right 2.
  return Orthographic(-width / 2, width / 2, -height / 2, height / 2, near, far);
}

template <class T>
Matrix4x4<T> Matrix4x4<T>::Orthographic(T left, T right, T bottom, T top, T near, T far) {
  // The same divisors as in Frustum, so no pair of bounds may coincide.
  T a = T(1) / (right - left), b = T(1) / (top - bottom), f = T(1) / (far - near);
  Matrix4x4 m;
  m.x00 = T(2) * a;
  m.x11 = T(2) * b;
  // Depth is linear here, as w stays 1. For near 1 and far 3, x22 is -1 and x32 is -2, so z = -1
  // maps to -1 and z = -3 maps to 1.
  m.x22 = T(-2) * f;
  m.x30 = -(left + right) * a;
  m.x31 = -(bottom + top) * b;
  m.x32 = -(near + far) * f;
  m.x33 = 1;
  return m;
}

// Gauss-Jordan elimination with full pivoting, done in place on a copy: each pass picks the
// largest remaining element, moves it to the diagonal and clears its column, while the inverse
// builds up in the freed cells. A singular matrix raises InvalidOperationException; this matrix is
// not changed.
template <class T>
std::unique_ptr<MatrixBase<T>> Matrix4x4<T>::Invert() const {
  Matrix4x4 a = *this;
  // Indexed by column and, after the swap, equally by row: -1 means not yet pivoted, 0 means done.
  int32_t marks[4] = {-1, -1, -1, -1};
  // The swap made in each pass is recorded so that it can be undone on the columns at the end.
  int32_t rowRecord[4] = {0, 0, 0, 0};
  int32_t columnRecord[4] = {0, 0, 0, 0};
  int32_t irow = 0, icol = 0;
  for (int32_t i = 0; i < 4; ++i) {
    T big = 0;
    bool found = false;
    for (int32_t j = 0; j < 4; ++j) {
      // Row j already holds a pivot; choosing from it again would undo a finished column.
      if (marks[j] == 0) continue;
      for (int32_t k = 0; k < 4; ++k) {
        if (marks[k] == -1) {
          T magnitude = std::fabs(a.GetAt(j, k));
          // Against the starting big of 0 a zero element does not qualify, so found stays false
          // when only zeros are left. The negated form also lets a NaN through, which a plain
          // greater-than would reject.
          if (!(big >= magnitude)) {
            big = magnitude;
            irow = j;
            icol = k;
            found = true;
          }
        } else if (marks[k] > 0) {
          // A column would be pivoted twice: the matrix has no inverse.
          throw sys::InvalidOperationException(V::kSingular);
        }
      }
    }
    // No non-zero candidate left: singular, whatever the previous pass chose.
    if (!found) throw sys::InvalidOperationException(V::kSingular);
    ++marks[icol];
    // Swaps whole rows so that the pivot found at (irow, icol) ends up on the diagonal at (icol,
    // icol).
    if (irow != icol) {
      for (int32_t k = 0; k < 4; ++k) {
        T t = a.GetAt(irow, k);
        a.SetAt(irow, k, a.GetAt(icol, k));
        a.SetAt(icol, k, t);
      }
    }
    rowRecord[i] = irow;
    columnRecord[i] = icol;
    T pivot = a.GetAt(icol, icol);
    // The comparison is tolerant, so a pivot merely close to zero is refused as well. The pivot is
    // the largest candidate left, so a matrix with only very small elements can be rejected even
    // though it has an inverse.
    if (CommonUtil::Equals(pivot, T(0))) throw sys::InvalidOperationException(V::kSingular);
    // The pivot's cell is reused for the inverse: set to 1 before the row is scaled, it ends up as
    // 1 / pivot. A pivot of 4 leaves 0.25. The old value must be read out first, as above.
    a.SetAt(icol, icol, 1);
    T inverse = T(1) / pivot;
    for (int32_t k = 0; k < 4; ++k) a.SetAt(icol, k, a.GetAt(icol, k) * inverse);
    for (int32_t j = 0; j < 4; ++j) {
      if (j == icol) continue;
      T factor = a.GetAt(j, icol);
      // Cleared before the subtraction so that the cell ends as -factor / pivot, its share of the
      // inverse. With pivot 4 and factor 2 it becomes 0 - 2 * 0.25 = -0.5. The factor has to be
      // saved first, since this line overwrites it.
      a.SetAt(j, icol, 0);
      for (int32_t k = 0; k < 4; ++k) a.SetAt(j, k, a.GetAt(j, k) - factor * a.GetAt(icol, k));
    }
  }
  // Swapping rows of the input swaps the matching columns of its inverse, so the recorded swaps
  // are undone on columns, the last one first. In another order, overlapping swaps would leave
  // columns misplaced.
  for (int32_t i = 3; i >= 0; --i) {
    if (rowRecord[i] == columnRecord[i]) continue;
    for (int32_t k = 0; k < 4; ++k) {
      T t = a.GetAt(k, rowRecord[i]);
      a.SetAt(k, rowRecord[i], a.GetAt(k, columnRecord[i]));
      a.SetAt(k, columnRecord[i], t);
    }
  }
  return std::make_unique<Matrix4x4>(a);
}

// The offset goes into row 3, so a row vector (x, y, z, 1) gains it while (x, y, z, 0), a
// direction, does not.
template <class T>
Matrix4x4<T> Matrix4x4<T>::Translation(const Vector3& t) {
  Matrix4x4 m = Identity();
  m.x30 = V::X(t);
  m.x31 = V::Y(t);
  m.x32 = V::Z(t);
  return m;
}

// Keeps x33 at 1, so unlike the member of the same name it changes x, y and z but leaves w alone.
template <class T>
Matrix4x4<T> Matrix4x4<T>::Scale(const Vector3& s) {
  Matrix4x4 m;
  m.x00 = V::X(s);
  m.x11 = V::Y(s);
  m.x22 = V::Z(s);
  m.x33 = 1;
  return m;
}

// Turns row vectors from +y towards +z: (0, 1, 0, 0) becomes (0, c, s, 0). Multiplied as columns,
// they turn the other way.
template <class T>
Matrix4x4<T> Matrix4x4<T>::RotationX(T theta) {
  T c = V::Cos(theta), s = V::Sin(theta);
  Matrix4x4 m;
  m.x00 = 1;
  m.x11 = c;
  m.x12 = s;
  m.x21 = -s;
  m.x22 = c;
  m.x33 = 1;
  return m;
}

// Turns +z towards +x, so the minus sign sits in row 0 here: (0, 0, 1, 0) becomes (s, 0, c, 0).
template <class T>
Matrix4x4<T> Matrix4x4<T>::RotationY(T theta) {
  T c = V::Cos(theta), s = V::Sin(theta);
  Matrix4x4 m;
  m.x00 = c;
  m.x02 = -s;
  m.x11 = 1;
  m.x20 = s;
  m.x22 = c;
  m.x33 = 1;
  return m;
}

// Turns +x towards +y: (1, 0, 0, 0) becomes (c, s, 0, 0).
template <class T>
Matrix4x4<T> Matrix4x4<T>::RotationZ(T theta) {
  T c = V::Cos(theta), s = V::Sin(theta);
  Matrix4x4 m;
  m.x00 = c;
  m.x01 = s;
  m.x10 = -s;
  m.x11 = c;
  m.x22 = 1;
  m.x33 = 1;
  return m;
}

template <class T>
Matrix4x4<T> Matrix4x4<T>::Rotation(const Vector3& axis, T angle) {
  // The formula below needs a unit axis; only with X * X + Y * Y + Z * Z = 1 does the axis map to
  // itself and lengths stay unchanged.
  Vector3 u = V::Normalize(axis);
  T c = V::Cos(angle), s = V::Sin(angle), t = 1 - c;
  T X = V::X(u), Y = V::Y(u), Z = V::Z(u);
  Matrix4x4 m;
  // The terms with t are symmetric and those with s change sign across the diagonal. For the axis
  // (0, 0, 1) the cells reduce to those of RotationZ: x01 = s, x10 = -s and x22 = c + (1 - c) = 1.
  m.x00 = c + X * X * t;
  m.x01 = X * Y * t + Z * s;
  m.x02 = X * Z * t - Y * s;
  m.x10 = X * Y * t - Z * s;
  m.x11 = c + Y * Y * t;
  m.x12 = Y * Z * t + X * s;
  m.x20 = X * Z * t + Y * s;
  m.x21 = Y * Z * t - X * s;
  m.x22 = c + Z * Z * t;
  m.x33 = 1;
  return m;
}

template <class T>
Matrix4x4<T> Matrix4x4<T>::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up) {
  // Points from the target back to the eye, so what the viewer looks at lies along negative z, as
  // Frustum and Orthographic expect.
  Vector3 z = V::Normalize(eye - target);
  Vector3 x = V::Normalize(Vector3::Cross(up, z));
  // When up lies along z the cross product vanishes and gives no direction, so a fixed axis stands
  // in, its sign chosen by whether up equals z.
  if (V::Degenerate(x)) x = up == z ? V::Left() : V::Right();
  Vector3 y = V::Normalize(Vector3::Cross(z, x));
  if (V::Degenerate(y)) y = z == x ? V::Up() : V::Down();
  Matrix4x4 r;
  // The axes fill the columns, so a row vector times r yields its dot products with x, y and z.
  r.x00 = V::X(x);
  r.x01 = V::X(y);
  r.x02 = V::X(z);
  r.x10 = V::Y(x);
  r.x11 = V::Y(y);
  r.x12 = V::Y(z);
  r.x20 = V::Z(x);
  r.x21 = V::Z(y);
  r.x22 = V::Z(z);
  r.x33 = 1;
  // The translation must be on the left so that the eye moves to the origin before the axes are
  // turned. With the eye at (0, 0, 5), the target at the origin and up (0, 1, 0), the rotation is
  // the identity and the target lands at (0, 0, -5).
  return Translation(-eye) * r;
}

template <class T>
Matrix4x4<T> Matrix4x4<T>::Perspective(T fov, T aspect, T near, T far) {
  // Half the height of the near plane, from half the vertical angle. If that tangent is 1 and near
  // is 2, h is 2, and an aspect of 1.5 gives left -3 and right 3.
  T h = V::Tan(fov * T(0.5)) * near;
  return Frustum(-h * aspect, h * aspect, -h, h, near, far);
}

// Emits the code for both element types; the member bodies in this source file are available to
// other files only through these instantiations.
template class Matrix4x4<float>;
template class Matrix4x4<double>;

}  // namespace Stagio_Tools::Core
