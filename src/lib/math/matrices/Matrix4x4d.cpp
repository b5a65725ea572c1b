/*
 * Implements the double-precision 4 by 4 matrix: arithmetic, factories for transforms and
 * projections, access by index, storage and inversion. The values live in sixteen named fields
 * that start at zero, so most factories take a fresh matrix and fill in just the elements that
 * differ from zero. Operators read the fields directly, while Invert works on a copy through GetAt
 * and SetAt because its pivot positions are known only at run time. Perspective and the
 * four-argument Orthographic turn their input into bounds and hand over to Frustum and the
 * six-argument Orthographic. LookAt ends in a product of Translation and a rotation. Matrix4x4f
 * follows the same formulas with float elements.
 */
#include "lib/math/matrices/Matrix4x4d.h"

#include <cmath>

#include "lib/math/CommonUtil.h"
#include "lib/math/matrices/Matrix4x4f.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

// The base receives the size and the fields keep their zero initialisers, so a default matrix is
// all zeros and not the identity. A transform built from it has to set x33 itself if w is to be
// kept.
Matrix4x4d::Matrix4x4d() : MatrixD(4, 4) {}

Matrix4x4d::Matrix4x4d(double x00_, double x01_, double x02_, double x03_, double x10_, double x11_, double x12_, double x13_, double x20_, double x21_, double x22_, double x23_, double x30_, double x31_, double x32_, double x33_)
    : MatrixD(4, 4), x00(x00_), x01(x01_), x02(x02_), x03(x03_), x10(x10_), x11(x11_), x12(x12_), x13(x13_), x20(x20_), x21(x21_), x22(x22_), x23(x23_), x30(x30_), x31(x31_), x32(x32_), x33(x33_) {}

Matrix4x4d::Matrix4x4d(const sys::SerializationInfo& info, sys::StreamingContext context) : MatrixD(info, context) {
  // The base constructor has already read the size from info. Checking it before the fields keeps
  // a matrix of another shape from being loaded as this one.
  if (Rows() != 4 || Columns() != 4) throw sys::SerializationException("A 4 by 4 matrix was stored with another size.");
  // The sixteen keys and the double type have to stay in step with what GetObjectData writes.
  x00 = info.GetDouble("x00");
  x01 = info.GetDouble("x01");
  x02 = info.GetDouble("x02");
  x03 = info.GetDouble("x03");
  x10 = info.GetDouble("x10");
  x11 = info.GetDouble("x11");
  x12 = info.GetDouble("x12");
  x13 = info.GetDouble("x13");
  x20 = info.GetDouble("x20");
  x21 = info.GetDouble("x21");
  x22 = info.GetDouble("x22");
  x23 = info.GetDouble("x23");
  x30 = info.GetDouble("x30");
  x31 = info.GetDouble("x31");
  x32 = info.GetDouble("x32");
  x33 = info.GetDouble("x33");
}

Matrix4x4d::~Matrix4x4d() = default;

Vector4d Matrix4x4d::Row(int32_t r) const {
  // The check has to come before the switch, whose default would otherwise answer a negative index
  // with the zero vector.
  if (r < 0) throw sys::ArgumentOutOfRangeException("r", "The row index must be positive.");
  switch (r) {
    case 0: return Row0();
    case 1: return Row1();
    case 2: return Row2();
    case 3: return Row3();
    default: return Vector4d::Zero;
  }
}

Vector4d Matrix4x4d::Column(int32_t c) const {
  if (c < 0) throw sys::ArgumentOutOfRangeException("c", "The column index must be positive.");
  switch (c) {
    case 0: return Column0();
    case 1: return Column1();
    case 2: return Column2();
    case 3: return Column3();
    default: return Vector4d::Zero;
  }
}

Matrix4x4d Matrix4x4d::FromRows(const Vector4d& row0, const Vector4d& row1, const Vector4d& row2, const Vector4d& row3) {
  Matrix4x4d m;
  m.SetRow0(row0);
  m.SetRow1(row1);
  m.SetRow2(row2);
  m.SetRow3(row3);
  return m;
}

// Lays the vectors down the columns, so the result is the transpose of what FromRows gives for the
// same four arguments.
Matrix4x4d Matrix4x4d::FromColumns(const Vector4d& column0, const Vector4d& column1, const Vector4d& column2, const Vector4d& column3) {
  Matrix4x4d m;
  m.SetColumn0(column0);
  m.SetColumn1(column1);
  m.SetColumn2(column2);
  m.SetColumn3(column3);
  return m;
}

// The product goes into a new matrix that the caller owns; Scale(double) is the variant that
// changes the receiver.
std::unique_ptr<MatrixD> Matrix4x4d::Multiply(double scale) const { return std::make_unique<Matrix4x4d>(*this * scale); }

// Multiplies all sixteen elements in place, x33 included. This is not a scaling transform: x, y, z
// and w of a transformed point grow alike, so a later division by w cancels the factor. The static
// Scale builds the geometric one.
void Matrix4x4d::Scale(double scale) {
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

std::unique_ptr<MatrixD> Matrix4x4d::Clone() const { return std::make_unique<Matrix4x4d>(*this); }

bool Matrix4x4d::Equals(const MatrixD* obj) const {
  // The cast yields null both for a null pointer and for a matrix of another class, so either case
  // returns false without reaching the comparison.
  const auto* other = dynamic_cast<const Matrix4x4d*>(obj);
  return other && *this == *other;
}

int32_t Matrix4x4d::GetHashCode() const { return CommonUtil::HashCode(Row0(), Row1(), Row2(), Row3()); }

void Matrix4x4d::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const {
  // The base part has to be written too, since the reading constructor passes the same info to the
  // base before it checks the size.
  MatrixD::GetObjectData(info, context);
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

double Matrix4x4d::GetAt(int32_t row, int32_t column) const {
  // Row and column are packed into one key, 16 per row, which keeps the sixteen valid positions
  // apart: row 2, column 1 gives 33 and selects x21.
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

void Matrix4x4d::SetAt(int32_t row, int32_t column, double value) {
  // With both indices within 0 to 3, the key below matches one of the cases, so the switch needs
  // no default. The row is tested first and is the one reported when both are out of range.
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

// Digits beyond float precision are lost for good: 16777217 becomes 16777216, and converting back
// to double does not restore it.
Matrix4x4d::operator Matrix4x4f() const {
  return Matrix4x4f(static_cast<float>(x00), static_cast<float>(x01), static_cast<float>(x02), static_cast<float>(x03), static_cast<float>(x10), static_cast<float>(x11), static_cast<float>(x12), static_cast<float>(x13), static_cast<float>(x20), static_cast<float>(x21), static_cast<float>(x22), static_cast<float>(x23), static_cast<float>(x30), static_cast<float>(x31), static_cast<float>(x32), static_cast<float>(x33));
}

Matrix4x4d operator+(const Matrix4x4d& l, const Matrix4x4d& r) { return Matrix4x4d(l.x00 + r.x00, l.x01 + r.x01, l.x02 + r.x02, l.x03 + r.x03, l.x10 + r.x10, l.x11 + r.x11, l.x12 + r.x12, l.x13 + r.x13, l.x20 + r.x20, l.x21 + r.x21, l.x22 + r.x22, l.x23 + r.x23, l.x30 + r.x30, l.x31 + r.x31, l.x32 + r.x32, l.x33 + r.x33); }
Matrix4x4d operator-(const Matrix4x4d& l, const Matrix4x4d& r) { return Matrix4x4d(l.x00 - r.x00, l.x01 - r.x01, l.x02 - r.x02, l.x03 - r.x03, l.x10 - r.x10, l.x11 - r.x11, l.x12 - r.x12, l.x13 - r.x13, l.x20 - r.x20, l.x21 - r.x21, l.x22 - r.x22, l.x23 - r.x23, l.x30 - r.x30, l.x31 - r.x31, l.x32 - r.x32, l.x33 - r.x33); }
Matrix4x4d operator-(const Matrix4x4d& m) { return Matrix4x4d(-m.x00, -m.x01, -m.x02, -m.x03, -m.x10, -m.x11, -m.x12, -m.x13, -m.x20, -m.x21, -m.x22, -m.x23, -m.x30, -m.x31, -m.x32, -m.x33); }
Matrix4x4d operator*(const Matrix4x4d& l, double s) { return Matrix4x4d(l.x00 * s, l.x01 * s, l.x02 * s, l.x03 * s, l.x10 * s, l.x11 * s, l.x12 * s, l.x13 * s, l.x20 * s, l.x21 * s, l.x22 * s, l.x23 * s, l.x30 * s, l.x31 * s, l.x32 * s, l.x33 * s); }
Matrix4x4d operator*(double s, const Matrix4x4d& r) { return r * s; }

// Each element is a row of l times a column of r, and the result is a new matrix, so an operand
// may also be the target of the assignment. Order matters: Translation(1, 0, 0) * Scale(2, 2, 2)
// has x30 = 2, because the offset is scaled as well, while the reverse order leaves x30 = 1.
Matrix4x4d operator*(const Matrix4x4d& l, const Matrix4x4d& r) {
  return Matrix4x4d(l.x00 * r.x00 + l.x01 * r.x10 + l.x02 * r.x20 + l.x03 * r.x30,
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

// Treats v as a row, the convention of the factories here. With Translation(1, 2, 3), the point
// (0, 0, 0, 1) becomes (1, 2, 3, 1), while a direction with W = 0 is not moved.
Vector4d operator*(const Vector4d& v, const Matrix4x4d& m) {
  return {v.X * m.x00 + v.Y * m.x10 + v.Z * m.x20 + v.W * m.x30, v.X * m.x01 + v.Y * m.x11 + v.Z * m.x21 + v.W * m.x31, v.X * m.x02 + v.Y * m.x12 + v.Z * m.x22 + v.W * m.x32, v.X * m.x03 + v.Y * m.x13 + v.Z * m.x23 + v.W * m.x33};
}

// Treats v as a column, which equals multiplying a row by the transpose. Translation(1, 2, 3)
// times (5, 0, 0, 1) therefore leaves X at 5 and puts the offset into W, which becomes 5 + 1 = 6.
Vector4d operator*(const Matrix4x4d& m, const Vector4d& v) {
  return {m.x00 * v.X + m.x01 * v.Y + m.x02 * v.Z + m.x03 * v.W, m.x10 * v.X + m.x11 * v.Y + m.x12 * v.Z + m.x13 * v.W, m.x20 * v.X + m.x21 * v.Y + m.x22 * v.Z + m.x23 * v.W, m.x30 * v.X + m.x31 * v.Y + m.x32 * v.Z + m.x33 * v.W};
}

// Compares element by element and stops at the first pair outside the tolerance. Being tolerant,
// it need not be transitive: two small differences can add up to one that is too large.
bool operator==(const Matrix4x4d& l, const Matrix4x4d& r) {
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

bool operator!=(const Matrix4x4d& l, const Matrix4x4d& r) { return !(l == r); }


Matrix4x4d Matrix4x4d::Identity() { return Identity(1); }

// The scale also goes into x33, so for a factor other than 0 a point is unchanged after division
// by w: (1, 0, 0, 1) under Identity(2) is (2, 0, 0, 2).
Matrix4x4d Matrix4x4d::Identity(double scale) {
  Matrix4x4d m;
  m.x00 = m.x11 = m.x22 = m.x33 = scale;
  return m;
}

// Maps the viewing volume along negative z to the range -1 to 1 on each axis after division by w.
// The bounds of each pair must differ, since their differences are divisors. With near 1 and far
// 3, x22 is -2 and x32 is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1.
Matrix4x4d Matrix4x4d::Frustum(double left, double right, double bottom, double top, double near, double far) {
  double a = double(1) / (right - left), b = double(1) / (top - bottom), f = double(1) / (far - near);
  Matrix4x4d m;
  m.x00 = double(2) * near * a;
  m.x11 = double(2) * near * b;
  m.x20 = (left + right) * a;
  m.x21 = (bottom + top) * b;
  m.x22 = -(near + far) * f;
  // Puts -z into w, which makes distant points shrink in the division. x33 has to stay 0 for this.
  m.x23 = -1;
  m.x32 = double(-2) * near * far * f;
  return m;
}

Matrix4x4d Matrix4x4d::Orthographic(double width, double height, double near, double far) {
  return Orthographic(-width / 2, width / 2, -height / 2, height / 2, near, far);
}

Matrix4x4d Matrix4x4d::Orthographic(double left, double right, double bottom, double top, double near, double far) {
  double a = double(1) / (right - left), b = double(1) / (top - bottom), f = double(1) / (far - near);
  Matrix4x4d m;
  m.x00 = double(2) * a;
  m.x11 = double(2) * b;
  m.x22 = double(-2) * f;
  m.x30 = -(left + right) * a;
  m.x31 = -(bottom + top) * b;
  m.x32 = -(near + far) * f;
  m.x33 = 1;
  return m;
}

std::unique_ptr<MatrixD> Matrix4x4d::Invert() const {
  Matrix4x4d a = *this;
  // A mark of -1 means that the index has not been pivoted yet; 0 means that it has, for the row
  // and the column alike.
  int32_t marks[4] = {-1, -1, -1, -1};
  int32_t rowRecord[4] = {0, 0, 0, 0};
  int32_t columnRecord[4] = {0, 0, 0, 0};
  int32_t irow = 0, icol = 0;
  for (int32_t i = 0; i < 4; ++i) {
    double big = 0;
    bool found = false;
    for (int32_t j = 0; j < 4; ++j) {
      if (marks[j] == 0) continue;
      for (int32_t k = 0; k < 4; ++k) {
        if (marks[k] == -1) {
          double magnitude = std::fabs(a.GetAt(j, k));
          // Written as a negated >= so that a zero is not taken while big is 0, and a NaN is taken
          // rather than skipped. Among equal magnitudes the first one met stays.
          if (!(big >= magnitude)) {
            big = magnitude;
            irow = j;
            icol = k;
            found = true;
          }
        } else if (marks[k] > 0) {
          // A column would be pivoted twice: the matrix has no inverse.
          throw sys::InvalidOperationException("Matrix is singular and cannot be inverted.");
        }
      }
    }
    // No non-zero candidate left: singular, whatever the previous pass chose.
    if (!found) throw sys::InvalidOperationException("Matrix is singular and cannot be inverted.");
    ++marks[icol];
    // Brings the pivot onto the diagonal. From here on row icol is the pivot row, which is why one
    // mark covers both row and column.
    if (irow != icol) {
      for (int32_t k = 0; k < 4; ++k) {
        double t = a.GetAt(irow, k);
        a.SetAt(irow, k, a.GetAt(icol, k));
        a.SetAt(icol, k, t);
      }
    }
    rowRecord[i] = irow;
    columnRecord[i] = icol;
    double pivot = a.GetAt(icol, icol);
    if (CommonUtil::Equals(pivot, double(0))) throw sys::InvalidOperationException("Matrix is singular and cannot be inverted.");
    // The inverse is built in the same storage. The pivot, already saved, is replaced by 1 before
    // the row is multiplied, so its cell ends up as 1 / pivot: a pivot of 4 leaves 0.25.
    a.SetAt(icol, icol, 1);
    double inverse = double(1) / pivot;
    for (int32_t k = 0; k < 4; ++k) a.SetAt(icol, k, a.GetAt(icol, k) * inverse);
    for (int32_t j = 0; j < 4; ++j) {
      if (j == icol) continue;
      double factor = a.GetAt(j, icol);
      // Clearing the cell after saving the factor lets the loop below store the inverse's element
      // there: with pivot 4 and factor 2 it becomes 0 - 2 * 0.25 = -0.5.
      a.SetAt(j, icol, 0);
      for (int32_t k = 0; k < 4; ++k) a.SetAt(j, k, a.GetAt(j, k) - factor * a.GetAt(icol, k));
    }
  }
  // Each row exchange made during elimination is undone by exchanging the same two columns of the
  // result. The passes must be taken back last to first, as exchanges do not commute in general.
  for (int32_t i = 3; i >= 0; --i) {
    if (rowRecord[i] == columnRecord[i]) continue;
    for (int32_t k = 0; k < 4; ++k) {
      double t = a.GetAt(k, rowRecord[i]);
      a.SetAt(k, rowRecord[i], a.GetAt(k, columnRecord[i]));
      a.SetAt(k, columnRecord[i], t);
    }
  }
  return std::make_unique<Matrix4x4d>(a);
}

Matrix4x4d Matrix4x4d::Translation(const Vector3d& t) {
  Matrix4x4d m = Identity();
  m.x30 = t.X;
  m.x31 = t.Y;
  m.x32 = t.Z;
  return m;
}

Matrix4x4d Matrix4x4d::Scale(const Vector3d& s) {
  Matrix4x4d m;
  m.x00 = s.X;
  m.x11 = s.Y;
  m.x22 = s.Z;
  m.x33 = 1;
  return m;
}

// Turns Y towards Z for a positive angle: the row vector (0, 1, 0) becomes (0, c, s).
Matrix4x4d Matrix4x4d::RotationX(double theta) {
  double c = std::cos(theta), s = std::sin(theta);
  Matrix4x4d m;
  m.x00 = 1;
  m.x11 = c;
  m.x12 = s;
  m.x21 = -s;
  m.x22 = c;
  m.x33 = 1;
  return m;
}

// The signs are placed the other way round than in RotationX and RotationZ, because the positive
// turn takes Z towards X: (0, 0, 1) becomes (s, 0, c).
Matrix4x4d Matrix4x4d::RotationY(double theta) {
  double c = std::cos(theta), s = std::sin(theta);
  Matrix4x4d m;
  m.x00 = c;
  m.x02 = -s;
  m.x11 = 1;
  m.x20 = s;
  m.x22 = c;
  m.x33 = 1;
  return m;
}

Matrix4x4d Matrix4x4d::RotationZ(double theta) {
  double c = std::cos(theta), s = std::sin(theta);
  Matrix4x4d m;
  m.x00 = c;
  m.x01 = s;
  m.x10 = -s;
  m.x11 = c;
  m.x22 = 1;
  m.x33 = 1;
  return m;
}

// The axis is normalised first because the formula holds for unit length only. For the Z axis, x00
// is c, x01 is s and x22 is c + t = 1, the same as RotationZ.
Matrix4x4d Matrix4x4d::Rotation(const Vector3d& axis, double angle) {
  Vector3d u = axis.Normalized();
  double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
  double X = u.X, Y = u.Y, Z = u.Z;
  Matrix4x4d m;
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

// Builds an orthonormal view basis whose z points from the target back to the eye, so the viewer
// looks along negative z. Eye (0, 0, 5), target at the origin and up (0, 1, 0) give the unit axes
// and x32 = -5, which puts the target at z = -5.
Matrix4x4d Matrix4x4d::LookAt(const Vector3d& eye, const Vector3d& target, const Vector3d& up) {
  Vector3d z = (eye - target).Normalized();
  Vector3d x = Vector3d::Cross(up, z).Normalized();
  // When up is parallel to z the cross product has no direction, so a fixed sideways axis takes
  // its place.
  if (!x.IsNormalized()) x = up == z ? Vector3d::Left : Vector3d::Right;
  Vector3d y = Vector3d::Cross(z, x).Normalized();
  if (!y.IsNormalized()) y = z == x ? Vector3d::Up : Vector3d::Down;
  Matrix4x4d r;
  // The axes fill the columns, so a row vector times r yields its dot products with x, y and z.
  r.x00 = x.X;
  r.x01 = y.X;
  r.x02 = z.X;
  r.x10 = x.Y;
  r.x11 = y.Y;
  r.x12 = z.Y;
  r.x20 = x.Z;
  r.x21 = y.Z;
  r.x22 = z.Z;
  r.x33 = 1;
  // The translation is applied first, so the eye lands on the origin before the axes are turned.
  return Translation(-eye) * r;
}

// Half the height at the near plane is tan(fov / 2) * near, and aspect is width over height. A
// right angle with near 1 and aspect 2 gives bounds of about -2 to 2 and -1 to 1, so x00 is about
// 0.5 and x11 about 1.
Matrix4x4d Matrix4x4d::Perspective(double fov, double aspect, double near, double far) {
  double h = std::tan(fov * 0.5) * near;
  return Frustum(-h * aspect, h * aspect, -h, h, near, far);
}

}  // namespace Stagio_Tools::Core
