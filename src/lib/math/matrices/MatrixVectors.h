#pragma once
// What the fixed-size matrices need from the vectors of their element type: a double matrix works
// with the library's Vector3d and Vector4d, a float one with the engine's vectors and their rules
// (a short vector normalises to zero, == is approximate, sin and cos go through Mathf).
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "lib/math/CommonUtil.h"
#include "lib/math/vectors/Vector3d.h"
#include "lib/math/vectors/Vector4d.h"

namespace Stagio_Tools::Core {

template <class T>
struct MatrixVectors;

template <>
struct MatrixVectors<double> {
  using Vector3 = Vector3d;
  using Vector4 = Vector4d;
  static double X(const Vector3& v) { return v.X; }
  static double Y(const Vector3& v) { return v.Y; }
  static double Z(const Vector3& v) { return v.Z; }
  static double X(const Vector4& v) { return v.X; }
  static double Y(const Vector4& v) { return v.Y; }
  static double Z(const Vector4& v) { return v.Z; }
  static double W(const Vector4& v) { return v.W; }
  static int32_t Hash(const Vector3& v) { return v.GetHashCode(); }
  static int32_t Hash(const Vector4& v) { return v.GetHashCode(); }
  static double Sin(double a) { return std::sin(a); }
  static double Cos(double a) { return std::cos(a); }
  static double Tan(double a) { return std::tan(a); }
  static Vector3 Normalize(const Vector3& v) { return v.Normalized(); }
  // Normalising a zero vector gives NaN components, which are not of length 1.
  static bool Degenerate(const Vector3& v) { return !v.IsNormalized(); }
  static Vector3 Left() { return Vector3d::Left; }
  static Vector3 Right() { return Vector3d::Right; }
  static Vector3 Up() { return Vector3d::Up; }
  static Vector3 Down() { return Vector3d::Down; }
  static constexpr const char* kSingular = "Matrix is singular and cannot be inverted.";
};

template <>
struct MatrixVectors<float> {
  using Vector3 = engine::Vector3;
  using Vector4 = engine::Vector4;
  static float X(const Vector3& v) { return v.x; }
  static float Y(const Vector3& v) { return v.y; }
  static float Z(const Vector3& v) { return v.z; }
  static float X(const Vector4& v) { return v.x; }
  static float Y(const Vector4& v) { return v.y; }
  static float Z(const Vector4& v) { return v.z; }
  static float W(const Vector4& v) { return v.w; }
  // The engine vectors have no hash of their own: the fold of the components.
  static int32_t Hash(const Vector3& v) { return CommonUtil::HashCode(v.x, v.y, v.z); }
  static int32_t Hash(const Vector4& v) { return CommonUtil::HashCode(v.x, v.y, v.z, v.w); }
  static float Sin(float a) { return engine::Mathf::Sin(a); }
  static float Cos(float a) { return engine::Mathf::Cos(a); }
  static float Tan(float a) { return engine::Mathf::Tan(a); }
  // The engine's rule: an axis of length 1e-5 or less normalises to zero.
  static Vector3 Normalize(const Vector3& v) { return engine::Vector3::Normalize(v); }
  static bool Degenerate(const Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }
  static Vector3 Left() { return engine::Vector3::left; }
  static Vector3 Right() { return engine::Vector3::right; }
  static Vector3 Up() { return engine::Vector3::up; }
  static Vector3 Down() { return engine::Vector3::down; }
  // The float matrix's message has always named MatrixUtil; callers may match on it.
  static constexpr const char* kSingular = "MatrixUtil is singular and cannot be inverted.";
};

}  // namespace Stagio_Tools::Core
