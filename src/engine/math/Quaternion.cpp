/*
 * Builds, converts and interpolates rotations, working mostly in double and narrowing to float at
 * the end. Euler and AngleAxis build from half angles; LookRotation goes through a rotation
 * matrix, or through FromToRotation when the up vector gives no sideways axis. LerpUnclamped and
 * ToAngleAxis rely on Normalize, which turns a near-zero quaternion into identity. Because q and
 * -q are the same rotation, the interpolators and Angle allow for a negative dot product.
 * RotateTowards combines Angle with SlerpUnclamped.
 */
#include "engine/math/Quaternion.h"

#include <cmath>
#include <cstdio>

namespace engine {

namespace {

struct Qd {
  double x, y, z, w;
};

Qd Mul(const Qd& l, const Qd& r) {
  return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
          l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
}

Quaternion ToFloat(const Qd& q) {
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

constexpr double kDeg2Rad = 3.14159265358979323846 / 180.0;
constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Angle in degrees wrapped into [0, 360).
float WrapDegrees(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r < 0.0) r += 360.0;
  float f = static_cast<float>(r);
  // A tiny negative angle such as -1e-9 becomes just under 360 in double and rounds to 360.0f,
  // which would break the half-open range.
  return f >= 360.0f ? 0.0f : f;
}

// Rotation matrix (row, column) to quaternion, for an orthonormal matrix.
Qd FromMatrix(const double m[3][3]) {
  double trace = m[0][0] + m[1][1] + m[2][2];
  Qd q{};
  // Each branch divides by four times a component that is at least 0.5 in size, which keeps the
  // divisor away from zero. With a positive trace that is w; otherwise the largest diagonal entry
  // selects x, y or z. A half turn about X has diagonal 1, -1, -1: s = 4, x = 1 and the rest 0.
  if (trace > 0.0) {
    double s = std::sqrt(trace + 1.0) * 2.0;
    q.w = 0.25 * s;
    q.x = (m[2][1] - m[1][2]) / s;
    q.y = (m[0][2] - m[2][0]) / s;
    q.z = (m[1][0] - m[0][1]) / s;
  } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
    double s = std::sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2.0;
    q.w = (m[2][1] - m[1][2]) / s;
    q.x = 0.25 * s;
    q.y = (m[0][1] + m[1][0]) / s;
    q.z = (m[0][2] + m[2][0]) / s;
  } else if (m[1][1] > m[2][2]) {
    double s = std::sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2.0;
    q.w = (m[0][2] - m[2][0]) / s;
    q.x = (m[0][1] + m[1][0]) / s;
    q.y = 0.25 * s;
    q.z = (m[1][2] + m[2][1]) / s;
  } else {
    double s = std::sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2.0;
    q.w = (m[1][0] - m[0][1]) / s;
    q.x = (m[0][2] + m[2][0]) / s;
    q.y = (m[1][2] + m[2][1]) / s;
    q.z = 0.25 * s;
  }
  return q;
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  double hx = x * kDeg2Rad * 0.5, hy = y * kDeg2Rad * 0.5, hz = z * kDeg2Rad * 0.5;
  Qd qx{std::sin(hx), 0.0, 0.0, std::cos(hx)};
  Qd qy{0.0, std::sin(hy), 0.0, std::cos(hy)};
  Qd qz{0.0, 0.0, std::sin(hz), std::cos(hz)};
  // The rightmost factor acts first. eulerAngles() picks its matrix entries for this order, so
  // both have to change together.
  return ToFloat(Mul(Mul(qy, qx), qz));
}

Vector3 Quaternion::eulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  double n = qx * qx + qy * qy + qz * qz + qw * qw;
  if (n == 0.0) return Vector3::zero;
  // Dividing by the squared length lets a non-unit quaternion give the same angles as its
  // normalised form.
  double s = 2.0 / n;
  // Matrix entries (row, column) of the rotation.
  double m00 = 1.0 - s * (qy * qy + qz * qz);
  double m02 = s * (qx * qz + qw * qy);
  double m10 = s * (qx * qy + qw * qz);
  double m11 = 1.0 - s * (qx * qx + qz * qz);
  double m12 = s * (qy * qz - qw * qx);
  double m20 = s * (qx * qz - qw * qy);
  double m22 = 1.0 - s * (qx * qx + qy * qy);

  double sx = -m12;
  double ex, ey, ez;
  // Near 90 degrees about X, the entries m02, m22, m10 and m11 all shrink towards 0 and their
  // atan2 loses meaning. Y and Z then turn about the same axis, so Y takes the combined angle:
  // Euler(90, 30, 10) reads back as about (90, 20, 0).
  if (sx >= 0.9999995) {
    ex = 90.0;
    ey = std::atan2(-m20, m00) * kRad2Deg;
    ez = 0.0;
  } else if (sx <= -0.9999995) {
    ex = -90.0;
    ey = std::atan2(-m20, m00) * kRad2Deg;
    ez = 0.0;
  } else {
    ex = std::asin(sx) * kRad2Deg;
    ey = std::atan2(m02, m22) * kRad2Deg;
    ez = std::atan2(m10, m11) * kRad2Deg;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  double ax = axis.x, ay = axis.y, az = axis.z;
  double len = std::sqrt(ax * ax + ay * ay + az * az);
  if (len < 1e-12) return identity;
  double half = angle * kDeg2Rad * 0.5;
  // Dividing by the length here normalises the axis: 180 degrees about (0, 2, 0) gives s = 0.5 and
  // y = 1.
  double s = std::sin(half) / len;
  return ToFloat({ax * s, ay * s, az * s, std::cos(half)});
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
  Quaternion q = Normalize(*this);
  // Rounding can leave w slightly above 1, where acos and the square root below would give NaN.
  double qw = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angle = static_cast<float>(2.0 * std::acos(qw) * kRad2Deg);
  double s = std::sqrt(1.0 - qw * qw);
  // The angle is then near 0 or 360 degrees and the axis is undetermined, so a fixed one is
  // returned.
  if (s < 1e-6) {
    axis = Vector3::right;
  } else {
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
  }
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 upwards) {
  double fx = forward.x, fy = forward.y, fz = forward.z;
  double fl = std::sqrt(fx * fx + fy * fy + fz * fz);
  if (fl < 1e-12) return identity;
  fx /= fl;
  fy /= fl;
  fz /= fl;
  double ux = upwards.x, uy = upwards.y, uz = upwards.z;
  // right = up x forward
  double rx = uy * fz - uz * fy, ry = uz * fx - ux * fz, rz = ux * fy - uy * fx;
  double rl = std::sqrt(rx * rx + ry * ry + rz * rz);
  if (rl < 1e-9) {
    // Up parallel to forward: the shortest turn from +Z.
    return FromToRotation(Vector3::forward, forward);
  }
  rx /= rl;
  ry /= rl;
  rz /= rl;
  // up' = forward x right
  double vx = fy * rz - fz * ry, vy = fz * rx - fx * rz, vz = fx * ry - fy * rx;
  const double m[3][3] = {{rx, vx, fx}, {ry, vy, fy}, {rz, vz, fz}};
  Qd q = FromMatrix(m);
  double n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return ToFloat({q.x / n, q.y / n, q.z / n, q.w / n});
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  double ax = from.x, ay = from.y, az = from.z, bx = to.x, by = to.y, bz = to.z;
  double la = std::sqrt(ax * ax + ay * ay + az * az), lb = std::sqrt(bx * bx + by * by + bz * bz);
  if (la < 1e-12 || lb < 1e-12) return identity;
  ax /= la;
  ay /= la;
  az /= la;
  bx /= lb;
  by /= lb;
  bz /= lb;
  double dot = ax * bx + ay * by + az * bz;
  // Here the cross product and 1 + dot both approach 0, so the half-way formula below would have
  // almost nothing left to normalise.
  if (dot < -0.999999) {
    // Opposite: half a turn about any axis perpendicular to `from`.
    double px = 0.0, py = -az, pz = ay;  // from x right
    if (px * px + py * py + pz * pz < 1e-12) {
      px = az;
      py = 0.0;
      pz = -ax;  // from x up
    }
    double pl = std::sqrt(px * px + py * py + pz * pz);
    return ToFloat({px / pl, py / pl, pz / pl, 0.0});
  }
  // Half-way quaternion: (a x b, 1 + a.b), normalised.
  Qd q{ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx, 1.0 + dot};
  double n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return ToFloat({q.x / n, q.y / n, q.z / n, q.w / n});
}

Quaternion Quaternion::Inverse(Quaternion q) {
  float n = Dot(q, q);
  if (n == 0.0f) return {-q.x, -q.y, -q.z, q.w};
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Normalize(Quaternion q) {
  float mag = Mathf::Sqrt(Dot(q, q));
  if (mag < Mathf::Epsilon) return identity;
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  Qd qa{a.x, a.y, a.z, a.w}, qb{b.x, b.y, b.z, b.w};
  double cosom = qa.x * qb.x + qa.y * qb.y + qa.z * qb.z + qa.w * qb.w;
  if (cosom < 0.0) {
    cosom = -cosom;
    qb = {-qb.x, -qb.y, -qb.z, -qb.w};
  }
  double s0, s1;
  // sin(omega) nears 0 for almost equal inputs, so linear weights replace the division;
  // normalising below restores unit length.
  if (cosom > 0.9999) {
    s0 = 1.0 - t;
    s1 = t;
  } else {
    double omega = std::acos(cosom > 1.0 ? 1.0 : cosom);
    double sinom = std::sin(omega);
    // From identity to 90 degrees about Z at t = 0.5, omega is 45 degrees and both weights are
    // 0.5412, giving z = 0.38268, w = 0.92388: a 45 degree turn.
    s0 = std::sin((1.0 - t) * omega) / sinom;
    s1 = std::sin(t * omega) / sinom;
  }
  Qd r{s0 * qa.x + s1 * qb.x, s0 * qa.y + s1 * qb.y, s0 * qa.z + s1 * qb.z, s0 * qa.w + s1 * qb.w};
  double n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  if (n < 1e-12) return identity;
  return ToFloat({r.x / n, r.y / n, r.z / n, r.w / n});
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  float s0 = 1.0f - t, s1 = t * sign;
  return Normalize({a.x * s0 + b.x * s1, a.y * s0 + b.y * s1, a.z * s0 + b.z * s1, a.w * s0 + b.w * s1});
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  // Avoids dividing by zero. Otherwise a 90 degree gap with a limit of 30 gives t = 1/3, and Min
  // stops an overshoot.
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  // Dots this near 1 count as equal, so gaps below about 0.16 degrees report 0 and RotateTowards
  // finishes in one step.
  return dot > 1.0f - kEpsilon ? 0.0f
                               : static_cast<float>(std::acos(static_cast<double>(dot)) * 2.0 * kRad2Deg);
}

std::string Quaternion::ToString() const {
  char buf[160];
  std::snprintf(buf, sizeof buf, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x), static_cast<double>(y),
                static_cast<double>(z), static_cast<double>(w));
  return buf;
}

}  // namespace engine
