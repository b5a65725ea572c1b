/*
 * Provides exact 2D integer arithmetic and the bridge between grid cells and float positions.
 * Going to Vector2 is implicit, while coming back requires choosing floor, ceiling or rounding.
 * Because equality is exact, the type can serve as a key in unordered containers, and the hash
 * specialisation at the end supports that by using the same two fields.
 */
#pragma once
// Integer 2D vector (grid cells, pixel sizes). Exact equality; converts to Vector2 implicitly.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  // A float holds integers exactly up to 16777216 in magnitude; larger components may be rounded.
  constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

  static const Vector2Int zero, one, up, down, left, right;

  int32_t operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
    }
  }
  // Writable access by axis; an index other than 0 or 1 throws.
  int32_t& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Invalid Vector2Int index addressed: " + std::to_string(index) + "!");
    }
  }
  void Set(int32_t nx, int32_t ny) { x = nx; y = ny; }

  // Computed in 32 bits, so the sum must fit an int32_t. Components up to 32767 in magnitude are
  // within range.
  constexpr int32_t sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const {
    // Widening to double before multiplying keeps large components from overflowing, unlike
    // sqrMagnitude.
    return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
  }

  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
  // Multiplies per component, the same result as Scale; it is not a dot product.
  friend constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
  friend constexpr Vector2Int operator*(Vector2Int a, int32_t d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2Int operator*(int32_t d, Vector2Int a) { return {a.x * d, a.y * d}; }
  // Integer division truncating toward zero.
  friend constexpr Vector2Int operator/(Vector2Int a, int32_t d) { return {a.x / d, a.y / d}; }
  Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
  Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
  friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }

  // The subtraction is done in integers, so the component differences must fit an int32_t.
  static float Distance(Vector2Int a, Vector2Int b) { return (a - b).magnitude(); }
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  // Limits the two axes independently, with both bounds inclusive; min should not exceed max on
  // either axis.
  void Clamp(Vector2Int min, Vector2Int max) {
    x = Mathf::Clamp(x, min.x, max.x);
    y = Mathf::Clamp(y, min.y, max.y);
  }
  // Flooring maps -0.5 to -1, where a plain cast would give 0 and merge the cells on both sides of
  // the origin.
  static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
  static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
  static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

  // "(1, 2)"
  std::string ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
  // Packs x into the high and y into the low 32 bits, so distinct vectors give distinct 64-bit
  // values before hashing. The cast through uint32_t matters: a negative y would otherwise
  // sign-extend over x. (1, -1) packs to 0x00000001FFFFFFFF.
  size_t operator()(const engine::Vector2Int& v) const noexcept {
    return std::hash<uint64_t>()((static_cast<uint64_t>(static_cast<uint32_t>(v.x)) << 32) |
                                 static_cast<uint32_t>(v.y));
  }
};
