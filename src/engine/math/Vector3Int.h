/*
 * Provides exact 3D integer arithmetic for cells and their conversion to and from float positions.
 * Widening conversions are implicit and those that lose data must be requested, either by a cast
 * to Vector2Int or by naming a rounding mode. Exact equality and the hash specialisation read the
 * same three fields, which together allow use as a key in unordered containers.
 */
#pragma once
// Integer 3D vector (tile-map cells). Exact equality; converts to Vector3 implicitly and from
// Vector2Int (z = 0); to Vector2Int explicitly.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  constexpr Vector3Int() = default;
  // The default z lets a 2D cell be written with two numbers.
  constexpr Vector3Int(int32_t x_, int32_t y_, int32_t z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y), z(0) {}
  // Components beyond 16777216 in magnitude may be rounded, as float cannot hold every larger
  // integer.
  constexpr operator Vector3() const {
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
  }
  // Explicit because z is dropped: cells that differ only in z become the same 2D cell.
  constexpr explicit operator Vector2Int() const { return {x, y}; }

  static const Vector3Int zero, one, up, down, left, right, forward, back;

  int32_t operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
    }
  }
  // Reference form for writing by axis; an index outside 0..2 throws and reports the value.
  int32_t& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Invalid Vector3Int index addressed: " + std::to_string(index) + "!");
    }
  }
  void Set(int32_t nx, int32_t ny, int32_t nz) { x = nx; y = ny; z = nz; }

  // 32-bit arithmetic, so the sum must fit an int32_t. Components up to 26754 in magnitude are
  // within range.
  constexpr int32_t sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const {
    // Converted before multiplying so that the squares cannot overflow an integer.
    double dx = x, dy = y, dz = z;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
  }

  friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  // Per-component product, identical to Scale.
  friend constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3Int operator*(Vector3Int a, int32_t d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3Int operator*(int32_t d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
  // Truncates toward zero, so -3 / 2 is -1, not the -2 that flooring would give. The divisor must
  // not be 0.
  friend constexpr Vector3Int operator/(Vector3Int a, int32_t d) { return {a.x / d, a.y / d, a.z / d}; }
  Vector3Int& operator+=(Vector3Int o) { return *this = *this + o; }
  Vector3Int& operator-=(Vector3Int o) { return *this = *this - o; }
  friend constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

  static float Distance(Vector3Int a, Vector3Int b) { return (a - b).magnitude(); }
  // Works per axis, so the result may be a mix of both inputs; with Max it yields the corners of
  // the box enclosing two cells.
  static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Inclusive on both ends and independent per axis; min should not exceed max on any axis.
  void Clamp(Vector3Int min, Vector3Int max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
    z = Mathf::Clamp(z, min.z, max.z);
  }
  // Finds the unit cell containing a point, also for negative coordinates: -0.5 belongs to cell
  // -1.
  static Vector3Int FloorToInt(Vector3 v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
  }
  static Vector3Int CeilToInt(Vector3 v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
  }
  // Picks the nearest grid point rather than the containing cell, so 0.9 gives 1 here and 0 with
  // FloorToInt.
  static Vector3Int RoundToInt(Vector3 v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }

  // "(1, 2, 3)"
  std::string ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
  }
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

}  // namespace engine

template <>
struct std::hash<engine::Vector3Int> {
  // Three 32-bit fields do not fit one 64-bit word, so they are mixed and collisions are possible;
  // equality settles those. Multiplying between steps makes the order of the fields count, so
  // permuted coordinates do not simply cancel as with plain xor. Unsigned wraparound is intended
  // behaviour of size_t.
  size_t operator()(const engine::Vector3Int& v) const noexcept {
    size_t h = std::hash<int32_t>()(v.x);
    h = h * 1000003u ^ std::hash<int32_t>()(v.y);
    h = h * 1000003u ^ std::hash<int32_t>()(v.z);
    return h;
  }
};
