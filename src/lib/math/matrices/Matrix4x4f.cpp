/*
 * Implements the float 4 by 4 matrix on the engine's vector types, with the same formulas as
 * Matrix4x4d. Angles go through the engine's Mathf and axes through its Normalize, so degenerate
 * directions follow the engine's rules rather than those of Vector3d. Factories start from a
 * zeroed matrix or the identity and set the elements that differ; the operators combine fields
 * directly and return new matrices. Invert reduces a copy in place through GetAt and SetAt and
 * then undoes its row exchanges. Perspective relies on Frustum, and LookAt on Translation and the
 * matrix product.
 */
#include "lib/math/matrices/Matrix4x4f.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "lib/math/CommonUtil.h"
#include "lib/math/matrices/Matrix4x4d.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

Matrix4x4f::Matrix4x4f() : MatrixF(4, 4) {}

// The arguments come row by row, so the offset of a translation is found in the last four, not in
// every fourth one.
Matrix4x4f::Matrix4x4f(float x00_, float x01_, float x02_, float x03_, float x10_, float x11_, float x12_, float x13_, float x20_, float x21_, float x22_, float x23_, float x30_, float x31_, float x32_, float x33_)
    : MatrixF(4, 4), x00(x00_), x01(x01_), x02(x02_), x03(x03_), x10(x10_), x11(x11_), x12(x12_), x13(x13_), x20(x20_), x21(x21_), x22(x22_), x23(x23_), x30(x30_), x31(x31_), x32(x32_), x33(x33_) {}

// Counterpart of GetObjectData: the base takes its part from info first, then the size is checked,
// and only then are the elements read as floats under the same sixteen names.
Matrix4x4f::Matrix4x4f(const sys::SerializationInfo& info, sys::StreamingContext context) : MatrixF(info, context) {
  if (Rows() != 4 || Columns() != 4) throw sys::SerializationException("A 4 by 4 matrix was stored with another size.");
  x00 = info.GetSingle("x00");
  x01 = info.GetSingle("x01");
  x02 = info.GetSingle("x02");
  x03 = info.GetSingle("x03");
  x10 = info.GetSingle("x10");
  x11 = info.GetSingle("x11");
  x12 = info.GetSingle("x12");
  x13 = info.GetSingle("x13");
  x20 = info.GetSingle("x20");
  x21 = info.GetSingle("x21");
  x22 = info.GetSingle("x22");
  x23 = info.GetSingle("x23");
  x30 = info.GetSingle("x30");
  x31 = info.GetSingle("x31");
  x32 = info.GetSingle("x32");
  x33 = info.GetSingle("x33");
}

Matrix4x4f::~Matrix4x4f() = default;

engine::Vector4 Matrix4x4f::Row(int32_t r) const {
  // Index 0 is accepted. A negative index has to be caught here, because the switch would send it
  // to the default and return a zero vector.
  if (r < 0) throw sys::ArgumentOutOfRangeException("r", "The row index must be positive.");
  switch (r) {
    case 0: return Row0();
    case 1: return Row1();
    case 2: return Row2();
    case 3: return Row3();
    default: return engine::Vector4();
  }
}

engine::Vector4 Matrix4x4f::Column(int32_t c) const {
  if (c < 0) throw sys::ArgumentOutOfRangeException("c", "The column index must be positive.");
  switch (c) {
    case 0: return Column0();
    case 1: return Column1();
    case 2: return Column2();
    case 3: return Column3();
    default: return engine::Vector4();
  }
}

// The four setters together overwrite all sixteen fields, so nothing of the zeroed start remains.
Matrix4x4f Matrix4x4f::FromRows(const engine::Vector4& row0, const engine::Vector4& row1, const engine::Vector4& row2, const engine::Vector4& row3) {
  Matrix4x4f m;
  m.SetRow0(row0);
  m.SetRow1(row1);
  m.SetRow2(row2);
  m.SetRow3(row3);
  return m;
}

Matrix4x4f Matrix4x4f::FromColumns(const engine::Vector4& column0, const engine::Vector4& column1, const engine::Vector4& column2, const engine::Vector4& column3) {
  Matrix4x4f m;
  m.SetColumn0(column0);
  m.SetColumn1(column1);
  m.SetColumn2(column2);
  m.SetColumn3(column3);
  return m;
}

std::unique_ptr<MatrixF> Matrix4x4f::Multiply(float scale) const { return std::make_unique<Matrix4x4f>(*this * scale); }

// Changes the receiver, unlike Multiply and operator*, which leave it alone. The last column and
// x33 are scaled too, so a matrix that had x33 = 1 has x33 = scale afterwards.
void Matrix4x4f::Scale(float scale) {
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

// The copy has its own fields, so later changes to either matrix do not reach the other; the
// caller owns it through a base pointer.
std::unique_ptr<MatrixF> Matrix4x4f::Clone() const { return std::make_unique<Matrix4x4f>(*this); }

bool Matrix4x4f::Equals(const MatrixF* obj) const {
  // Null and matrices of another class both come out of the cast as null and compare as unequal.
  const auto* other = dynamic_cast<const Matrix4x4f*>(obj);
  return other && *this == *other;
}

namespace {
// The engine vector's hash: the fold of its components.
int32_t VectorHash(const engine::Vector4& v) { return CommonUtil::HashCode(v.x, v.y, v.z, v.w); }
}  // namespace

// The engine's vectors are hashed by the helper above, one row at a time, and the four results are
// folded again. All sixteen elements take part.
int32_t Matrix4x4f::GetHashCode() const { return CommonUtil::HashCode(VectorHash(Row0()), VectorHash(Row1()), VectorHash(Row2()), VectorHash(Row3())); }

void Matrix4x4f::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const {
  // Keeps the base's data in the same info, where the base constructor looks for it when the
  // matrix is read back.
  MatrixF::GetObjectData(info, context);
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

float Matrix4x4f::GetAt(int32_t row, int32_t column) const {
  // The key is the row times 16 plus the column: row 3, column 2 gives 50 and selects x32. A new
  // case has to follow the same packing here and in SetAt.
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

void Matrix4x4f::SetAt(int32_t row, int32_t column, float value) {
  // Refusing bad indices up front means that a failed call leaves the matrix unchanged, and that
  // one of the cases below matches whenever the switch is reached.
  if (row < 0 || row > 3) throw sys::ArgumentOutOfRangeException("row");
  if (column < 0 || column > 3) throw sys::ArgumentOutOfRangeException("column");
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

// Each float has an exact double, so converting back gives the same float. The double shows the
// float's own rounding, though: 0.1f becomes about 0.100000001.
Matrix4x4f::operator Matrix4x4d() const {
  return Matrix4x4d(static_cast<double>(x00), static_cast<double>(x01), static_cast<double>(x02), static_cast<double>(x03), static_cast<double>(x10), static_cast<double>(x11), static_cast<double>(x12), static_cast<double>(x13), static_cast<double>(x20), static_cast<double>(x21), static_cast<double>(x22), static_cast<double>(x23), static_cast<double>(x30), static_cast<double>(x31), static_cast<double>(x32), static_cast<double>(x33));
}

Matrix4x4f operator+(const Matrix4x4f& l, const Matrix4x4f& r) { return Matrix4x4f(l.x00 + r.x00, l.x01 + r.x01, l.x02 + r.x02, l.x03 + r.x03, l.x10 + r.x10, l.x11 + r.x11, l.x12 + r.x12, l.x13 + r.x13, l.x20 + r.x20, l.x21 + r.x21, l.x22 + r.x22, l.x23 + r.x23, l.x30 + r.x30, l.x31 + r.x31, l.x32 + r.x32, l.x33 + r.x33); }
Matrix4x4f operator-(const Matrix4x4f& l, const Matrix4x4f& r) { return Matrix4x4f(l.x00 - r.x00, l.x01 - r.x01, l.x02 - r.x02, l.x03 - r.x03, l.x10 - r.x10, l.x11 - r.x11, l.x12 - r.x12, l.x13 - r.x13, l.x20 - r.x20, l.x21 - r.x21, l.x22 - r.x22, l.x23 - r.x23, l.x30 - r.x30, l.x31 - r.x31, l.x32 - r.x32, l.x33 - r.x33); }
Matrix4x4f operator-(const Matrix4x4f& m) { return Matrix4x4f(-m.x00, -m.x01, -m.x02, -m.x03, -m.x10, -m.x11, -m.x12, -m.x13, -m.x20, -m.x21, -m.x22, -m.x23, -m.x30, -m.x31, -m.x32, -m.x33); }
Matrix4x4f operator*(const Matrix4x4f& l, float s) { return Matrix4x4f(l.x00 * s, l.x01 * s, l.x02 * s, l.x03 * s, l.x10 * s, l.x11 * s, l.x12 * s, l.x13 * s, l.x20 * s, l.x21 * s, l.x22 * s, l.x23 * s, l.x30 * s, l.x31 * s, l.x32 * s, l.x33 * s); }
Matrix4x4f operator*(float s, const Matrix4x4f& r) { return r * s; }

// Row of l times column of r. The transform on the left acts first: Scale(3, 3, 3) *
// Translation(1, 0, 0) takes the point (1, 0, 0, 1) to x = 3 + 1 = 4, and the reverse order takes
// it to (1 + 1) * 3 = 6.
Matrix4x4f operator*(const Matrix4x4f& l, const Matrix4x4f& r) {
  return Matrix4x4f(l.x00 * r.x00 + l.x01 * r.x10 + l.x02 * r.x20 + l.x03 * r.x30,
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

// The form to use with the transforms built here, since their offset sits in the last row and is
// multiplied by v.w: w = 1 moves a point, w = 0 leaves a direction in place.
engine::Vector4 operator*(const engine::Vector4& v, const Matrix4x4f& m) {
  return {v.x * m.x00 + v.y * m.x10 + v.z * m.x20 + v.w * m.x30, v.x * m.x01 + v.y * m.x11 + v.z * m.x21 + v.w * m.x31, v.x * m.x02 + v.y * m.x12 + v.z * m.x22 + v.w * m.x32, v.x * m.x03 + v.y * m.x13 + v.z * m.x23 + v.w * m.x33};
}

// Here the rows of m are multiplied by v, so for a matrix from Translation the offset enters w and
// not x, y and z. The result matches the row form only in special cases, such as a symmetric
// matrix.
engine::Vector4 operator*(const Matrix4x4f& m, const engine::Vector4& v) {
  return {m.x00 * v.x + m.x01 * v.y + m.x02 * v.z + m.x03 * v.w, m.x10 * v.x + m.x11 * v.y + m.x12 * v.z + m.x13 * v.w, m.x20 * v.x + m.x21 * v.y + m.x22 * v.z + m.x23 * v.w, m.x30 * v.x + m.x31 * v.y + m.x32 * v.z + m.x33 * v.w};
}

// All sixteen pairs must be within the tolerance; the chain ends at the first that is not.
bool operator==(const Matrix4x4f& l, const Matrix4x4f& r) {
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

bool operator!=(const Matrix4x4f& l, const Matrix4x4f& r) { return !(l == r); }


Matrix4x4f Matrix4x4f::Identity() { return Identity(1); }

// Fills the whole diagonal, x33 included, whereas the static Scale keeps x33 at 1 and so does
// change the size of what it transforms.
Matrix4x4f Matrix4x4f::Identity(float scale) {
  Matrix4x4f m;
  m.x00 = m.x11 = m.x22 = m.x33 = scale;
  return m;
}

// Each pair of bounds must differ, as the differences are divisors. The bounds need not be
// centred: x20 and x21 carry the shift. With left 0, right 2 and near 1, x00 and x20 are both 1,
// so at z = -1 the point x = 0 gives -1 and x = 2 gives 1.
Matrix4x4f Matrix4x4f::Frustum(float left, float right, float bottom, float top, float near, float far) {
  float a = float(1) / (right - left), b = float(1) / (top - bottom), f = float(1) / (far - near);
  Matrix4x4f m;
  m.x00 = float(2) * near * a;
  m.x11 = float(2) * near * b;
  m.x20 = (left + right) * a;
  m.x21 = (bottom + top) * b;
  m.x22 = -(near + far) * f;
  // Makes w equal to -z for a row vector; with x33 left at 0, nothing else contributes to it.
  m.x23 = -1;
  m.x32 = float(-2) * near * far * f;
  return m;
}

// Centres the volume on the axis, so width 4 becomes -2 to 2 and the offsets x30 and x31 come out
// as zero.
Matrix4x4f Matrix4x4f::Orthographic(float width, float height, float near, float far) {
  return Orthographic(-width / 2, width / 2, -height / 2, height / 2, near, far);
}

// The offsets are in the last row and x33 is 1, so w stays as it was and no perspective arises.
// With bottom 0 and top 10, x11 is 0.2 and x31 is -1, which sends y = 0 to -1 and y = 10 to 1.
Matrix4x4f Matrix4x4f::Orthographic(float left, float right, float bottom, float top, float near, float far) {
  float a = float(1) / (right - left), b = float(1) / (top - bottom), f = float(1) / (far - near);
  Matrix4x4f m;
  m.x00 = float(2) * a;
  m.x11 = float(2) * b;
  m.x22 = float(-2) * f;
  m.x30 = -(left + right) * a;
  m.x31 = -(bottom + top) * b;
  m.x32 = -(near + far) * f;
  m.x33 = 1;
  return m;
}

// Example with 0 2 / 4 0 in the upper left corner and the identity elsewhere: 4 is pivoted first,
// which exchanges rows 0 and 1; the diagonal then becomes 0.25 and 0.5; exchanging columns 0 and 1
// at the end gives 0 0.25 / 0.5 0, the inverse.
std::unique_ptr<MatrixF> Matrix4x4f::Invert() const {
  Matrix4x4f a = *this;
  int32_t marks[4] = {-1, -1, -1, -1};
  int32_t rowRecord[4] = {0, 0, 0, 0};
  int32_t columnRecord[4] = {0, 0, 0, 0};
  int32_t irow = 0, icol = 0;
  for (int32_t i = 0; i < 4; ++i) {
    float big = 0;
    bool found = false;
    for (int32_t j = 0; j < 4; ++j) {
      // Row j has already served as a pivot row and must not supply another pivot, although its
      // elements still change in later passes.
      if (marks[j] == 0) continue;
      for (int32_t k = 0; k < 4; ++k) {
        if (marks[k] == -1) {
          float magnitude = std::fabs(a.GetAt(j, k));
          // Taking the largest magnitude left keeps the divisor large and so limits rounding
          // errors, which matters more with float than with double.
          if (!(big >= magnitude)) {
            big = magnitude;
            irow = j;
            icol = k;
            found = true;
          }
        } else if (marks[k] > 0) {
          // A column would be pivoted twice: the matrix has no inverse.
          throw sys::InvalidOperationException("MatrixUtil is singular and cannot be inverted.");
        }
      }
    }
    // No non-zero candidate left: singular, whatever the previous pass chose.
    if (!found) throw sys::InvalidOperationException("MatrixUtil is singular and cannot be inverted.");
    // From now on neither row nor column icol is searched, so four successful passes use each
    // index once.
    ++marks[icol];
    if (irow != icol) {
      for (int32_t k = 0; k < 4; ++k) {
        float t = a.GetAt(irow, k);
        a.SetAt(irow, k, a.GetAt(icol, k));
        a.SetAt(icol, k, t);
      }
    }
    // The exchange is noted even when the two are equal, so that entry i belongs to pass i when
    // the columns are put back.
    rowRecord[i] = irow;
    columnRecord[i] = icol;
    float pivot = a.GetAt(icol, icol);
    if (CommonUtil::Equals(pivot, float(0))) throw sys::InvalidOperationException("MatrixUtil is singular and cannot be inverted.");
    // The saved pivot is needed for the division, so the cell can be reused. Set to 1 and then
    // multiplied with the rest of the row, it holds the reciprocal.
    a.SetAt(icol, icol, 1);
    float inverse = float(1) / pivot;
    for (int32_t k = 0; k < 4; ++k) a.SetAt(icol, k, a.GetAt(icol, k) * inverse);
    for (int32_t j = 0; j < 4; ++j) {
      // The pivot row is finished at this point; subtracting it from itself would destroy it.
      if (j == icol) continue;
      float factor = a.GetAt(j, icol);
      // Has to follow the reading of factor. Starting from 0, the cell receives -factor * inverse
      // from the loop instead of being merely cancelled.
      a.SetAt(j, icol, 0);
      for (int32_t k = 0; k < 4; ++k) a.SetAt(j, k, a.GetAt(j, k) - factor * a.GetAt(icol, k));
    }
  }
  // Undoes the row exchanges as column exchanges, latest pass first; a pass whose pivot was
  // already on the diagonal has nothing to undo.
  for (int32_t i = 3; i >= 0; --i) {
    if (rowRecord[i] == columnRecord[i]) continue;
    for (int32_t k = 0; k < 4; ++k) {
      float t = a.GetAt(k, rowRecord[i]);
      a.SetAt(k, rowRecord[i], a.GetAt(k, columnRecord[i]));
      a.SetAt(k, columnRecord[i], t);
    }
  }
  return std::make_unique<Matrix4x4f>(a);
}

// Starts from the identity so that x, y, z and w pass through and the last row only adds t.
Matrix4x4f Matrix4x4f::Translation(const engine::Vector3& t) {
  Matrix4x4f m = Identity();
  m.x30 = t.x;
  m.x31 = t.y;
  m.x32 = t.z;
  return m;
}

Matrix4x4f Matrix4x4f::Scale(const engine::Vector3& s) {
  Matrix4x4f m;
  m.x00 = s.x;
  m.x11 = s.y;
  m.x22 = s.z;
  m.x33 = 1;
  return m;
}

// A quarter turn takes (0, 1, 0) to about (0, 0, 1), Y towards Z.
Matrix4x4f Matrix4x4f::RotationX(float theta) {
  float c = engine::Mathf::Cos(theta), s = engine::Mathf::Sin(theta);
  Matrix4x4f m;
  m.x00 = 1;
  m.x11 = c;
  m.x12 = s;
  m.x21 = -s;
  m.x22 = c;
  m.x33 = 1;
  return m;
}

// A quarter turn takes (0, 0, 1) to about (1, 0, 0), Z towards X, hence the minus in x02 and not
// in x20.
Matrix4x4f Matrix4x4f::RotationY(float theta) {
  float c = engine::Mathf::Cos(theta), s = engine::Mathf::Sin(theta);
  Matrix4x4f m;
  m.x00 = c;
  m.x02 = -s;
  m.x11 = 1;
  m.x20 = s;
  m.x22 = c;
  m.x33 = 1;
  return m;
}

// A quarter turn takes (1, 0, 0) to about (0, 1, 0), X towards Y.
Matrix4x4f Matrix4x4f::RotationZ(float theta) {
  float c = engine::Mathf::Cos(theta), s = engine::Mathf::Sin(theta);
  Matrix4x4f m;
  m.x00 = c;
  m.x01 = s;
  m.x10 = -s;
  m.x11 = c;
  m.x22 = 1;
  m.x33 = 1;
  return m;
}

Matrix4x4f Matrix4x4f::Rotation(const engine::Vector3& axis, float angle) {
  // The engine's rule: an axis of length 1e-5 or less normalises to zero.
  engine::Vector3 u = engine::Vector3::Normalize(axis);
  // The terms below assume that u has unit length. For the X axis they reduce to RotationX: x00 is
  // c + t = 1, x12 is s and x21 is -s. With u at zero, just c is left on the first three diagonal
  // elements.
  float c = engine::Mathf::Cos(angle), s = engine::Mathf::Sin(angle), t = 1 - c;
  float X = u.x, Y = u.y, Z = u.z;
  Matrix4x4f m;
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

namespace {
// Tests each component, because one NaN is enough to make the vector unusable as an axis.
bool HasNaN(const engine::Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
}  // namespace

Matrix4x4f Matrix4x4f::LookAt(const engine::Vector3& eye, const engine::Vector3& target, const engine::Vector3& up) {
  // The engine's rules: short vectors normalise to zero (no fallback then), == is approximate.
  engine::Vector3 z = engine::Vector3::Normalize(eye - target);
  engine::Vector3 x = engine::Vector3::Normalize(engine::Vector3::Cross(up, z));
  // Only a NaN brings in a substitute axis. A zero vector passes the test and goes into r as a
  // column of zeros.
  if (HasNaN(x)) x = up == z ? engine::Vector3::left : engine::Vector3::right;
  engine::Vector3 y = engine::Vector3::Normalize(engine::Vector3::Cross(z, x));
  if (HasNaN(y)) y = z == x ? engine::Vector3::up : engine::Vector3::down;
  Matrix4x4f r;
  // Each axis becomes a column, so the product with a row vector measures it along x, y and z. For
  // an eye at (5, 0, 0) looking at the origin with up (0, 1, 0), z is (1, 0, 0), x is (0, 0, -1)
  // and y is (0, 1, 0).
  r.x00 = x.x;
  r.x01 = y.x;
  r.x02 = z.x;
  r.x10 = x.y;
  r.x11 = y.y;
  r.x12 = z.y;
  r.x20 = x.z;
  r.x21 = y.z;
  r.x22 = z.z;
  r.x33 = 1;
  // Moves the eye to the origin, then turns. In the example above the last row becomes (0, 0, -5,
  // 1), so the target lies 5 units ahead on negative z.
  return Translation(-eye) * r;
}

// Only the vertical angle is given; the horizontal extent follows from aspect as width over
// height. The bounds are symmetric, so x20 and x21 come out as zero in Frustum.
Matrix4x4f Matrix4x4f::Perspective(float fov, float aspect, float near, float far) {
  float h = engine::Mathf::Tan(fov * 0.5f) * near;
  return Frustum(-h * aspect, h * aspect, -h, h, near, far);
}

}  // namespace Stagio_Tools::Core
