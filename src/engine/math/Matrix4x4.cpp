/*
 * Implements element access, products, inversion and the transform builders of the matrix. Access
 * by index or by row and column goes through one table of member pointers, which fixes the storage
 * order. Determinant and inverse share a cofactor expansion done in double and narrowed only at
 * the end. The builders write fields directly, and the decomposition getters read scale and
 * rotation back from the first three columns.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>
#include <cstdio>

namespace engine {

// The table order must match Index(), row + column * 4: row 1, column 2 gives 9, which is m12.
// Reordering it would misdirect both access operators.
float Matrix4x4::*Matrix4x4::Field(int index) {
  static constexpr float Matrix4x4::*kFields[16] = {
      &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30, &Matrix4x4::m01, &Matrix4x4::m11,
      &Matrix4x4::m21, &Matrix4x4::m31, &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
      &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
  if (index < 0 || index > 15) throw std::out_of_range("Invalid matrix index!");
  return kFields[index];
}

Vector4 Matrix4x4::GetColumn(int i) const { return {(*this)(0, i), (*this)(1, i), (*this)(2, i), (*this)(3, i)}; }
Vector4 Matrix4x4::GetRow(int i) const { return {(*this)(i, 0), (*this)(i, 1), (*this)(i, 2), (*this)(i, 3)}; }
// A bad index throws on the first access, before anything is written, so the matrix is never left
// half changed.
void Matrix4x4::SetColumn(int i, Vector4 c) {
  (*this)(0, i) = c.x;
  (*this)(1, i) = c.y;
  (*this)(2, i) = c.z;
  (*this)(3, i) = c.w;
}
void Matrix4x4::SetRow(int i, Vector4 r) {
  (*this)(i, 0) = r.x;
  (*this)(i, 1) = r.y;
  (*this)(i, 2) = r.z;
  (*this)(i, 3) = r.w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row) {
    for (int col = 0; col < 4; ++col) {
      r(row, col) = a(row, 0) * b(0, col) + a(row, 1) * b(1, col) + a(row, 2) * b(2, col) + a(row, 3) * b(3, col);
    }
  }
  return r;
}

Vector4 operator*(const Matrix4x4& m, Vector4 v) {
  return {m.m00 * v.x + m.m01 * v.y + m.m02 * v.z + m.m03 * v.w, m.m10 * v.x + m.m11 * v.y + m.m12 * v.z + m.m13 * v.w,
          m.m20 * v.x + m.m21 * v.y + m.m22 * v.z + m.m23 * v.w, m.m30 * v.x + m.m31 * v.y + m.m32 * v.z + m.m33 * v.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  Vector3 r{m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
            m20 * p.x + m21 * p.y + m22 * p.z + m23};
  float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
  w = 1.0f / w;
  return {r.x * w, r.y * w, r.z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
  return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
          m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
  // The fourth column is left out, so translation has no effect on directions.
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z, m20 * v.x + m21 * v.y + m22 * v.z};
}

namespace {

// Cofactor expansion in double; `inv` receives the adjugate (row, column).
double Adjugate(const Matrix4x4& mf, double inv[4][4]) {
  double m[4][4];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m[r][c] = mf(r, c);
  auto minor3 = [&](int skipRow, int skipCol) {
    double s[3][3];
    for (int r = 0, rr = 0; r < 4; ++r) {
      if (r == skipRow) continue;
      for (int c = 0, cc = 0; c < 4; ++c) {
        if (c == skipCol) continue;
        s[rr][cc++] = m[r][c];
      }
      ++rr;
    }
    return s[0][0] * (s[1][1] * s[2][2] - s[1][2] * s[2][1]) - s[0][1] * (s[1][0] * s[2][2] - s[1][2] * s[2][0]) +
           s[0][2] * (s[1][0] * s[2][1] - s[1][1] * s[2][0]);
  };
  double det = 0.0;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      double cof = minor3(r, c) * (((r + c) & 1) ? -1.0 : 1.0);
      // The cofactor of (r, c) belongs at (c, r) in the adjugate. For Translate({5, 0, 0}),
      // removing row 3 and column 0 leaves a minor of 5; the odd index sum makes it -5, stored at
      // [0][3], which undoes the shift.
      inv[c][r] = cof;  // transposed
      // One row is enough for the determinant; adding the other three would count it four times.
      if (r == 0) det += m[0][c] * cof;
    }
  }
  return det;
}

}  // namespace

float Matrix4x4::determinant() const {
  double adj[4][4];
  return static_cast<float>(Adjugate(*this, adj));
}

Matrix4x4 Matrix4x4::inverse() const {
  double adj[4][4];
  double det = Adjugate(*this, adj);
  // The test uses the double value, so a uniform scale of 1e-16 still inverts although
  // determinant() narrows 1e-48 to 0. A NaN or infinite determinant also gives zero.
  if (det == 0.0 || !std::isfinite(det)) return zero;
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r(row, col) = static_cast<float>(adj[row][col] / det);
  return r;
}

Matrix4x4 Matrix4x4::transpose() const {
  Matrix4x4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
  return r;
}

Vector3 Matrix4x4::lossyScale() const {
  // Column lengths carry no sign, so a scale of -2 reads back as 2.
  return {Vector3(m00, m10, m20).magnitude(), Vector3(m01, m11, m21).magnitude(), Vector3(m02, m12, m22).magnitude()};
}

Quaternion Matrix4x4::rotation() const {
  Vector3 forward{m02, m12, m22};
  Vector3 upwards{m01, m11, m21};
  // No scale has to be divided out first, since LookRotation normalises its axes.
  return Quaternion::LookRotation(forward, upwards);
}

// Expects a unit quaternion, as nothing is normalised here. For z = w = 0.70711, zz and wz are
// both 1, so m00 = 0 and m10 = 1: X turns onto Y.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  float x = q.x * 2.0f, y = q.y * 2.0f, z = q.z * 2.0f;
  float xx = q.x * x, yy = q.y * y, zz = q.z * z;
  float xy = q.x * y, xz = q.x * z, yz = q.y * z;
  float wx = q.w * x, wy = q.w * y, wz = q.w * z;
  Matrix4x4 m;
  m.m00 = 1.0f - (yy + zz);
  m.m10 = xy + wz;
  m.m20 = xz - wy;
  m.m01 = xy - wz;
  m.m11 = 1.0f - (xx + zz);
  m.m21 = yz + wx;
  m.m02 = xz + wy;
  m.m12 = yz - wx;
  m.m22 = 1.0f - (xx + yy);
  // A new matrix is all zeros, so this corner must be set for points to keep w = 1.
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 v) {
  Matrix4x4 m = identity;
  m.m03 = v.x;
  m.m13 = v.y;
  m.m23 = v.z;
  return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 v) {
  Matrix4x4 m;
  m.m00 = v.x;
  m.m11 = v.y;
  m.m22 = v.z;
  m.m33 = 1.0f;
  return m;
}

Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  Matrix4x4 m = Rotate(rotation);
  // Scaling columns equals multiplying by Scale on the right, so scale acts before rotation;
  // scaling rows would act after it.
  m.m00 *= scale.x;
  m.m10 *= scale.x;
  m.m20 *= scale.x;
  m.m01 *= scale.y;
  m.m11 *= scale.y;
  m.m21 *= scale.y;
  m.m02 *= scale.z;
  m.m12 *= scale.z;
  m.m22 *= scale.z;
  m.m03 = position.x;
  m.m13 = position.y;
  m.m23 = position.z;
  return m;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Matrix4x4 m = identity;
  m.m00 = 2.0f / (right - left);
  m.m11 = 2.0f / (top - bottom);
  // The minus sign flips depth: z = -zNear maps to -1 and z = -zFar to 1.
  m.m22 = -2.0f / (zFar - zNear);
  m.m03 = -(right + left) / (right - left);
  m.m13 = -(top + bottom) / (top - bottom);
  m.m23 = -(zFar + zNear) / (zFar - zNear);
  return m;
}

std::string Matrix4x4::ToString() const {
  std::string out;
  char buf[128];
  for (int r = 0; r < 4; ++r) {
    std::snprintf(buf, sizeof buf, "%.5f\t%.5f\t%.5f\t%.5f\n", static_cast<double>((*this)(r, 0)),
                  static_cast<double>((*this)(r, 1)), static_cast<double>((*this)(r, 2)),
                  static_cast<double>((*this)(r, 3)));
    out += buf;
  }
  return out;
}

}  // namespace engine
