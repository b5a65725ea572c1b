/*
 * Keeps one corner and a signed size as plain fields and works out the edges on each call. The
 * edge getters sort their two ends with Min and Max, so a rectangle with negative width or height
 * still reports minimum before maximum, and the containment and overlap tests rely on that.
 * Setters overwrite the stored fields without sorting them.
 */
#pragma once
// Axis-aligned 2D rectangle: public x, y, width, height; the edge getters (xMin, xMax, …) and
// setters (SetXMin keeps xMax, …). Contains is inclusive at the minimum and exclusive at the
// maximum edge. == is exact.
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static const Rect zero;
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }
  // With x = 10 and width = -4 this gives 6, and xMax() gives 10.
  constexpr float xMin() const { return Mathf::Min(x, x + width); }
  constexpr float yMin() const { return Mathf::Min(y, y + height); }
  constexpr float xMax() const { return Mathf::Max(x, x + width); }
  constexpr float yMax() const { return Mathf::Max(y, y + height); }

  void Set(float nx, float ny, float w, float h) { x = nx; y = ny; width = w; height = h; }
  void SetPosition(Vector2 p) { x = p.x; y = p.y; }
  void SetSize(Vector2 s) { width = s.x; height = s.y; }
  // Uses the current size, so SetSize() has to come first if both change.
  void SetCenter(Vector2 c) { x = c.x - width / 2.0f; y = c.y - height / 2.0f; }
  // The old maximum is read before x changes, since it depends on x: x = 2, width = 6 and v = 5
  // give width 3. A v beyond the maximum leaves a negative width.
  void SetXMin(float v) { float oldMax = xMax(); x = v; width = oldMax - x; }
  void SetYMin(float v) { float oldMax = yMax(); y = v; height = oldMax - y; }
  void SetXMax(float v) { width = v - x; }
  void SetYMax(float v) { height = v - y; }
  void SetMin(Vector2 v) { SetXMin(v.x); SetYMin(v.y); }
  void SetMax(Vector2 v) { SetXMax(v.x); SetYMax(v.y); }

  // Half-open edges give a point on a shared border to just one of two neighbours; a zero-size
  // rectangle contains nothing.
  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  constexpr bool Contains(Vector3 p) const { return Contains(Vector2(p.x, p.y)); }
  // With allowInverse, a rectangle of negative width or height counts as its mirrored self.
  bool Contains(Vector3 p, bool allowInverse) const {
    if (!allowInverse) return Contains(p);
    return Normalized().Contains(p);
  }
  // Strict comparisons mean rectangles that only touch do not overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  bool Overlaps(const Rect& o, bool allowInverse) const {
    if (!allowInverse) return Overlaps(o);
    return Normalized().Overlaps(o.Normalized());
  }

  static Vector2 NormalizedToPoint(const Rect& r, Vector2 n) {
    return {Mathf::Lerp(r.x, r.xMax(), n.x), Mathf::Lerp(r.y, r.yMax(), n.y)};
  }
  static Vector2 PointToNormalized(const Rect& r, Vector2 p) {
    return {Mathf::InverseLerp(r.x, r.xMax(), p.x), Mathf::InverseLerp(r.y, r.yMax(), p.y)};
  }

  // Compares stored fields, so (10, 0, -4, 2) and (6, 0, 4, 2) differ although they cover the same
  // area.
  friend constexpr bool operator==(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
  }

  // "(x:0.00, y:0.00, width:1.00, height:1.00)"
  std::string ToString() const;

 private:
  Rect Normalized() const { return MinMaxRect(xMin(), yMin(), xMax(), yMax()); }
};

inline constexpr Rect Rect::zero{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
