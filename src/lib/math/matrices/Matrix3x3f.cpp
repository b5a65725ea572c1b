/*
 * Implements a 3 by 3 float matrix with nine named fields on top of MatrixF. The free operators do
 * the arithmetic and build new matrices, and Multiply and Equals are thin layers over them. A
 * vector on the left of a matrix counts as a row and one on the right as a column, so the two
 * products generally differ. GetObjectData writes the elements under the names that the loading
 * constructor reads back.
 */
#include "lib/math/matrices/Matrix3x3f.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "lib/math/CommonUtil.h"
#include "lib/math/matrices/Matrix3x3d.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

Matrix3x3f::Matrix3x3f() : MatrixF(3, 3) {}

// The arguments run row by row: the second is row 0, column 1, and the fourth starts row 1.
Matrix3x3f::Matrix3x3f(float x00_, float x01_, float x02_, float x10_, float x11_, float x12_, float x20_, float x21_, float x22_)
    : MatrixF(3, 3), x00(x00_), x01(x01_), x02(x02_), x10(x10_), x11(x11_), x12(x12_), x20(x20_), x21(x21_), x22(x22_) {}

Matrix3x3f::Matrix3x3f(const sys::SerializationInfo& info, sys::StreamingContext context) : MatrixF(info, context) {
  // Rows and Columns come from the base part just restored, so data of another size is refused
  // before any element is read.
  if (Rows() != 3 || Columns() != 3) throw sys::SerializationException("A 3 by 3 matrix was stored with another size.");
  x00 = info.GetSingle("x00");
  x01 = info.GetSingle("x01");
  x02 = info.GetSingle("x02");
  x10 = info.GetSingle("x10");
  x11 = info.GetSingle("x11");
  x12 = info.GetSingle("x12");
  x20 = info.GetSingle("x20");
  x21 = info.GetSingle("x21");
  x22 = info.GetSingle("x22");
}

Matrix3x3f::~Matrix3x3f() = default;

engine::Vector3 Matrix3x3f::Row(int32_t r) const {
  // Only negative indices are refused here; an index above 2 falls through to the default and
  // gives a default vector.
  if (r < 0) throw sys::ArgumentOutOfRangeException("r", "The row index must be positive.");
  switch (r) {
    case 0: return Row0();
    case 1: return Row1();
    case 2: return Row2();
    default: return engine::Vector3();
  }
}

engine::Vector3 Matrix3x3f::Column(int32_t c) const {
  // Same rule as Row: the check has to precede the switch, or a negative index would reach the
  // default.
  if (c < 0) throw sys::ArgumentOutOfRangeException("c", "The column index must be positive.");
  switch (c) {
    case 0: return Column0();
    case 1: return Column1();
    case 2: return Column2();
    default: return engine::Vector3();
  }
}

Matrix3x3f Matrix3x3f::FromRows(const engine::Vector3& row0, const engine::Vector3& row1, const engine::Vector3& row2) {
  // Every field is covered by exactly one component of the three rows, so the order of the setters
  // does not matter.
  Matrix3x3f m;
  m.SetRow0(row0);
  m.SetRow1(row1);
  m.SetRow2(row2);
  return m;
}

Matrix3x3f Matrix3x3f::FromColumns(const engine::Vector3& column0, const engine::Vector3& column1, const engine::Vector3& column2) {
  // Fills the transposed layout of FromRows: the y component of column0 lands in x10, not in x01.
  Matrix3x3f m;
  m.SetColumn0(column0);
  m.SetColumn1(column1);
  m.SetColumn2(column2);
  return m;
}

// The result is a separate heap object owned by the caller; this matrix keeps its values.
std::unique_ptr<MatrixF> Matrix3x3f::Multiply(float scale) const { return std::make_unique<Matrix3x3f>(*this * scale); }

// Changes this matrix itself, unlike Multiply. Scaling by 0 cannot be undone by a later call, as
// the old values are gone.
void Matrix3x3f::Scale(float scale) {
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

// The copy keeps the concrete class although it is handed out as MatrixF, so Equals on the copy
// can still match the original.
std::unique_ptr<MatrixF> Matrix3x3f::Clone() const { return std::make_unique<Matrix3x3f>(*this); }

bool Matrix3x3f::Equals(const MatrixF* obj) const {
  // A null obj or a matrix of another class makes the cast yield null, and the && then answers
  // false without reading through it.
  const auto* other = dynamic_cast<const Matrix3x3f*>(obj);
  return other && *this == *other;
}

namespace {
// The engine vector's hash: the fold of its components.
int32_t VectorHash(const engine::Vector3& v) { return CommonUtil::HashCode(v.x, v.y, v.z); }
}  // namespace

// Folds in two stages: three components into a hash for each row, then the three row hashes into
// one.
int32_t Matrix3x3f::GetHashCode() const { return CommonUtil::HashCode(VectorHash(Row0()), VectorHash(Row1()), VectorHash(Row2())); }

void Matrix3x3f::GetObjectData(sys::SerializationInfo& info, sys::StreamingContext context) const {
  // The base part goes first because the loading constructor needs it for its size check.
  MatrixF::GetObjectData(info, context);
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

float Matrix3x3f::GetAt(int32_t row, int32_t column) const {
  // The key is row * 16 + column, so row 1 starts at 16 and row 2 at 32; row 1, column 2 gives 18
  // and selects x12.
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

void Matrix3x3f::SetAt(int32_t row, int32_t column, float value) {
  // The row is tested before the column, so when both are out of range the exception names the
  // row. Nothing is written in either case.
  if (row < 0 || row > 2) throw sys::ArgumentOutOfRangeException("row");
  if (column < 0 || column > 2) throw sys::ArgumentOutOfRangeException("column");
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

// Widening is exact but adds no precision: a float holding its nearest value to 0.1 keeps that
// value and does not become the double nearest to 0.1.
Matrix3x3f::operator Matrix3x3d() const {
  return Matrix3x3d(static_cast<double>(x00), static_cast<double>(x01), static_cast<double>(x02), static_cast<double>(x10), static_cast<double>(x11), static_cast<double>(x12), static_cast<double>(x20), static_cast<double>(x21), static_cast<double>(x22));
}

Matrix3x3f operator+(const Matrix3x3f& l, const Matrix3x3f& r) { return Matrix3x3f(l.x00 + r.x00, l.x01 + r.x01, l.x02 + r.x02, l.x10 + r.x10, l.x11 + r.x11, l.x12 + r.x12, l.x20 + r.x20, l.x21 + r.x21, l.x22 + r.x22); }
Matrix3x3f operator-(const Matrix3x3f& l, const Matrix3x3f& r) { return Matrix3x3f(l.x00 - r.x00, l.x01 - r.x01, l.x02 - r.x02, l.x10 - r.x10, l.x11 - r.x11, l.x12 - r.x12, l.x20 - r.x20, l.x21 - r.x21, l.x22 - r.x22); }
// Flips the sign of each element, so a zero becomes negative zero, which subtracting from a zero
// matrix would not give.
Matrix3x3f operator-(const Matrix3x3f& m) { return Matrix3x3f(-m.x00, -m.x01, -m.x02, -m.x10, -m.x11, -m.x12, -m.x20, -m.x21, -m.x22); }
Matrix3x3f operator*(const Matrix3x3f& l, float s) { return Matrix3x3f(l.x00 * s, l.x01 * s, l.x02 * s, l.x10 * s, l.x11 * s, l.x12 * s, l.x20 * s, l.x21 * s, l.x22 * s); }
// Element-wise scaling does not depend on the side of the factor, so this form reuses the other
// one.
Matrix3x3f operator*(float s, const Matrix3x3f& r) { return r * s; }

// Rows of l meet columns of r. With row vectors, v * (l * r) applies l first and then r, apart
// from rounding.
Matrix3x3f operator*(const Matrix3x3f& l, const Matrix3x3f& r) {
  return Matrix3x3f(l.x00 * r.x00 + l.x01 * r.x10 + l.x02 * r.x20,
      l.x00 * r.x01 + l.x01 * r.x11 + l.x02 * r.x21,
      l.x00 * r.x02 + l.x01 * r.x12 + l.x02 * r.x22,
      l.x10 * r.x00 + l.x11 * r.x10 + l.x12 * r.x20,
      l.x10 * r.x01 + l.x11 * r.x11 + l.x12 * r.x21,
      l.x10 * r.x02 + l.x11 * r.x12 + l.x12 * r.x22,
      l.x20 * r.x00 + l.x21 * r.x10 + l.x22 * r.x20,
      l.x20 * r.x01 + l.x21 * r.x11 + l.x22 * r.x21,
      l.x20 * r.x02 + l.x21 * r.x12 + l.x22 * r.x22);
}

// Each component of the result comes from one matrix column: v = (0, 1, 0) picks out row 1, that
// is (x10, x11, x12).
engine::Vector3 operator*(const engine::Vector3& v, const Matrix3x3f& m) {
  return {v.x * m.x00 + v.y * m.x10 + v.z * m.x20, v.x * m.x01 + v.y * m.x11 + v.z * m.x21, v.x * m.x02 + v.y * m.x12 + v.z * m.x22};
}

// Each component of the result comes from one matrix row: v = (0, 1, 0) picks out column 1, that
// is (x01, x11, x21).
engine::Vector3 operator*(const Matrix3x3f& m, const engine::Vector3& v) {
  return {m.x00 * v.x + m.x01 * v.y + m.x02 * v.z, m.x10 * v.x + m.x11 * v.y + m.x12 * v.z, m.x20 * v.x + m.x21 * v.y + m.x22 * v.z};
}

// Holds only if all nine pairs pass CommonUtil::Equals; evaluation stops at the first that does
// not.
bool operator==(const Matrix3x3f& l, const Matrix3x3f& r) {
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

// Defined through == so that exactly one of the two holds for any pair of matrices.
bool operator!=(const Matrix3x3f& l, const Matrix3x3f& r) { return !(l == r); }

}  // namespace Stagio_Tools::Core
