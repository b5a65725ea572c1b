/*
 * Stores a rectangle as an origin plus a signed size and derives its edges on demand. The edge
 * getters sort the two ends of an axis, so a negative width or height still yields ordered minimum
 * and maximum values. Containment, overlap, clamping and cell listing all go through those
 * getters, while the setters write the raw fields.
 */
#pragma once
// Integer rectangle (grid areas). Contains is inclusive at the minimum and exclusive at the
// maximum edge.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"

namespace engine {

struct RectInt {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;

  constexpr RectInt() = default;
  constexpr RectInt(int32_t x_, int32_t y_, int32_t w, int32_t h) : x(x_), y(y_), width(w), height(h) {}
  constexpr RectInt(Vector2Int position, Vector2Int size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  constexpr Vector2Int position() const { return {x, y}; }
  constexpr Vector2Int size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  // With x = 5 and width = -3 the ends are 5 and 2, so xMin is 2 and xMax is 5.
  constexpr int32_t xMin() const { return Mathf::Min(x, x + width); }
  constexpr int32_t yMin() const { return Mathf::Min(y, y + height); }
  constexpr int32_t xMax() const { return Mathf::Max(x, x + width); }
  constexpr int32_t yMax() const { return Mathf::Max(y, y + height); }
  constexpr Vector2Int min() const { return {xMin(), yMin()}; }
  constexpr Vector2Int max() const { return {xMax(), yMax()}; }

  // The old maximum must be read before x changes, since it depends on x. For x = 2, width = 3,
  // setting 4 keeps the far edge at 5 and leaves width 1.
  void SetXMin(int32_t v) { int32_t oldMax = xMax(); x = v; width = oldMax - x; }
  void SetYMin(int32_t v) { int32_t oldMax = yMax(); y = v; height = oldMax - y; }
  // Measured from the stored x, which stays put; a value below x gives a negative width.
  void SetXMax(int32_t v) { width = v - x; }
  void SetYMax(int32_t v) { height = v - y; }
  void SetMinMax(Vector2Int mn, Vector2Int mx) {
    x = mn.x;
    y = mn.y;
    width = mx.x - mn.x;
    height = mx.y - mn.y;
  }

  constexpr bool Contains(Vector2Int p) const {
    return p.x >= xMin() && p.y >= yMin() && p.x < xMax() && p.y < yMax();
  }
  // Strict comparisons mean rectangles that merely share an edge, such as 0..2 and 2..4, do not
  // overlap.
  constexpr bool Overlaps(const RectInt& o) const {
    return o.xMin() < xMax() && o.xMax() > xMin() && o.yMin() < yMax() && o.yMax() > yMin();
  }
  // Clamps both corners into bounds. A rectangle lying outside collapses onto the nearest edge:
  // 12..15 against 0..10 becomes 10..10, width 0.
  void ClampToBounds(const RectInt& bounds) {
    Vector2Int mn{Mathf::Max(Mathf::Min(bounds.xMax(), xMin()), bounds.xMin()),
                  Mathf::Max(Mathf::Min(bounds.yMax(), yMin()), bounds.yMin())};
    Vector2Int mx{Mathf::Min(Mathf::Max(bounds.xMin(), xMax()), bounds.xMax()),
                  Mathf::Min(Mathf::Max(bounds.yMin(), yMax()), bounds.yMax())};
    SetMinMax(mn, mx);
  }
  // Every cell inside, x fastest.
  std::vector<Vector2Int> allPositionsWithin() const {
    std::vector<Vector2Int> out;
    // The upper edges are excluded, so a zero width or height yields an empty list.
    for (int32_t cy = yMin(); cy < yMax(); ++cy)
      for (int32_t cx = xMin(); cx < xMax(); ++cx) out.push_back({cx, cy});
    return out;
  }

  // Compares stored fields, so (0, 0, 2, 2) and (2, 2, -2, -2) differ although they cover the same
  // cells.
  friend constexpr bool operator==(const RectInt& a, const RectInt& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }

  std::string ToString() const {
    return "(x:" + std::to_string(x) + ", y:" + std::to_string(y) + ", width:" + std::to_string(width) +
           ", height:" + std::to_string(height) + ")";
  }
};

}  // namespace engine
