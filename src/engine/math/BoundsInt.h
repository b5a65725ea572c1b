#pragma once
// Integer box of grid cells: public position (a corner) and size. The edges follow the sign of
// the size (xMin = min(x, x + size.x)); Contains is inclusive at the minimum and exclusive at the
// maximum edge, so a size of zero on any axis contains nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

namespace engine {

struct BoundsInt {
  Vector3Int position;
  Vector3Int size;

  constexpr BoundsInt() = default;
  constexpr BoundsInt(Vector3Int position_, Vector3Int size_) : position(position_), size(size_) {}
  constexpr BoundsInt(int32_t x, int32_t y, int32_t z, int32_t sx, int32_t sy, int32_t sz)
      : position(x, y, z), size(sx, sy, sz) {}

  constexpr int32_t x() const { return position.x; }
  constexpr int32_t y() const { return position.y; }
  constexpr int32_t z() const { return position.z; }
  constexpr int32_t xMin() const { return Mathf::Min(position.x, position.x + size.x); }
  constexpr int32_t yMin() const { return Mathf::Min(position.y, position.y + size.y); }
  constexpr int32_t zMin() const { return Mathf::Min(position.z, position.z + size.z); }
  constexpr int32_t xMax() const { return Mathf::Max(position.x, position.x + size.x); }
  constexpr int32_t yMax() const { return Mathf::Max(position.y, position.y + size.y); }
  constexpr int32_t zMax() const { return Mathf::Max(position.z, position.z + size.z); }
  constexpr Vector3Int min() const { return {xMin(), yMin(), zMin()}; }
  constexpr Vector3Int max() const { return {xMax(), yMax(), zMax()}; }
  constexpr Vector3 center() const {
    return {position.x + size.x / 2.0f, position.y + size.y / 2.0f, position.z + size.z / 2.0f};
  }

  void SetXMin(int32_t v) { int32_t m = xMax(); position.x = v; size.x = m - v; }
  void SetYMin(int32_t v) { int32_t m = yMax(); position.y = v; size.y = m - v; }
  void SetZMin(int32_t v) { int32_t m = zMax(); position.z = v; size.z = m - v; }
  void SetXMax(int32_t v) { size.x = v - position.x; }
  void SetYMax(int32_t v) { size.y = v - position.y; }
  void SetZMax(int32_t v) { size.z = v - position.z; }
  void SetMinMax(Vector3Int mn, Vector3Int mx) {
    position = mn;
    size = mx - mn;
  }

  constexpr bool Contains(Vector3Int p) const {
    return p.x >= xMin() && p.y >= yMin() && p.z >= zMin() && p.x < xMax() && p.y < yMax() && p.z < zMax();
  }
  // Shrinks this box to its overlap with `bounds`.
  void ClampToBounds(const BoundsInt& bounds) {
    Vector3Int mn{Mathf::Max(Mathf::Min(bounds.xMax(), xMin()), bounds.xMin()),
                  Mathf::Max(Mathf::Min(bounds.yMax(), yMin()), bounds.yMin()),
                  Mathf::Max(Mathf::Min(bounds.zMax(), zMin()), bounds.zMin())};
    Vector3Int mx{Mathf::Min(Mathf::Max(bounds.xMin(), xMax()), bounds.xMax()),
                  Mathf::Min(Mathf::Max(bounds.yMin(), yMax()), bounds.yMax()),
                  Mathf::Min(Mathf::Max(bounds.zMin(), zMax()), bounds.zMax())};
    SetMinMax(mn, mx);
  }
  // Every cell inside, x fastest, then y, then z.
  std::vector<Vector3Int> allPositionsWithin() const {
    std::vector<Vector3Int> out;
    for (int32_t cz = zMin(); cz < zMax(); ++cz)
      for (int32_t cy = yMin(); cy < yMax(); ++cy)
        for (int32_t cx = xMin(); cx < xMax(); ++cx) out.push_back({cx, cy, cz});
    return out;
  }

  friend constexpr bool operator==(const BoundsInt& a, const BoundsInt& b) {
    return a.position == b.position && a.size == b.size;
  }

  // "Position: (0, 0, 0), Size: (1, 1, 1)"
  std::string ToString() const { return "Position: " + position.ToString() + ", Size: " + size.ToString(); }
};

}  // namespace engine
