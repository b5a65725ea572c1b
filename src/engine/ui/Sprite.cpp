/*
 * Supplies a sprite's mesh as vertices, triangles and texture coordinates. All three methods
 * choose by outlineVertices alone, so an outline has to fill its three lists together.
 */
#include "engine/ui/Sprite.h"

namespace engine {

std::vector<Vector2> Sprite::Vertices() const {
  if (!outlineVertices.empty()) return outlineVertices;
  const float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
  const float left = -pivot.x / ppu, bottom = -pivot.y / ppu;
  const float right = (rect.width - pivot.x) / ppu, top = (rect.height - pivot.y) / ppu;
  // Corner order is top-left, top-right, bottom-left, bottom-right; Triangles and Uv rely on it.
  return {{left, top}, {right, top}, {left, bottom}, {right, bottom}};
}

std::vector<uint16_t> Sprite::Triangles() const {
  if (!outlineVertices.empty()) return outlineTriangles;
  return {0, 1, 3, 3, 2, 0};
}

std::vector<Vector2> Sprite::Uv(Vector2 textureSize) const {
  if (!outlineVertices.empty()) return outlineUv;
  float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
  if (textureSize.x > 0.0f && textureSize.y > 0.0f) {
    // A region at x 32, 64 wide, in a 128-pixel texture spans u 0.25 to 0.75.
    u0 = rect.x / textureSize.x;
    v0 = rect.y / textureSize.y;
    u1 = (rect.x + rect.width) / textureSize.x;
    v1 = (rect.y + rect.height) / textureSize.y;
  }
  return {{u0, v1}, {u1, v1}, {u0, v0}, {u1, v0}};
}

}  // namespace engine
