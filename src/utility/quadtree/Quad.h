#pragma once
// Axis-aligned rectangle by its lower-left and upper-right corners.
namespace Utility {

struct Quad {
  float MinX = 0.0f;
  float MinY = 0.0f;
  float MaxX = 0.0f;
  float MaxY = 0.0f;

  constexpr Quad() = default;
  constexpr Quad(float minX, float minY, float maxX, float maxY) : MinX(minX), MinY(minY), MaxX(maxX), MaxY(maxY) {}

  constexpr void Set(float minX, float minY, float maxX, float maxY) {
    MinX = minX;
    MinY = minY;
    MaxX = maxX;
    MaxY = maxY;
  }
  // Strict: rectangles that only share an edge do not intersect.
  constexpr bool Intersects(const Quad& other) const {
    return MinX < other.MaxX && MinY < other.MaxY && MaxX > other.MinX && MaxY > other.MinY;
  }
  // Edges included.
  constexpr bool Contains(const Quad& other) const {
    return other.MinX >= MinX && other.MinY >= MinY && other.MaxX <= MaxX && other.MaxY <= MaxY;
  }
  constexpr bool Contains(float x, float y) const { return x >= MinX && x <= MaxX && y >= MinY && y <= MaxY; }

  friend constexpr bool operator==(const Quad&, const Quad&) = default;
};

}  // namespace Utility
