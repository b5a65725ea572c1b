#pragma once
// A named region of a texture as the UI draws it: rectangle and pivot in texture pixels, the
// nine-slice border (left, bottom, right, top) in pixels, and the pixels per world unit. The asset
// store creates sprites from atlas files; UI components hold them as shared pointers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"

namespace engine {

class Sprite {
 public:
  Sprite() = default;
  Sprite(std::string name_, Rect rect_, Vector2 pivotPixels = {}, Vector4 border_ = {}, float ppu = 100.0f)
      : name(std::move(name_)), rect(rect_), pivot(pivotPixels), border(border_), pixelsPerUnit(ppu) {}

  // A sprite whose pivot is given as a fraction of its rectangle (0.5, 0.5 for the centre).
  static std::shared_ptr<Sprite> Create(std::string name, Rect rect, Vector2 normalizedPivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f, Vector4 border = {}) {
    return std::make_shared<Sprite>(std::move(name), rect,
                                    Vector2(rect.width * normalizedPivot.x, rect.height * normalizedPivot.y), border,
                                    pixelsPerUnit);
  }

  std::string name;
  // Region in the texture, in pixels.
  Rect rect;
  // Pivot in pixels from the bottom-left corner of `rect`.
  Vector2 pivot;
  // Nine-slice border in pixels: x left, y bottom, z right, w top.
  Vector4 border;
  float pixelsPerUnit = 100.0f;
  // Name of the texture (atlas page) the sprite lives on; informational.
  std::string textureName;

  // The outline geometry a mesh draws the sprite with: vertices in world units about the pivot,
  // three indices per triangle, texture coordinates per vertex. Empty lists stand for the whole
  // rectangle, two triangles (see Vertices, Triangles, Uv).
  std::vector<Vector2> outlineVertices;
  std::vector<uint16_t> outlineTriangles;
  std::vector<Vector2> outlineUv;
  std::vector<Vector2> Vertices() const;
  std::vector<uint16_t> Triangles() const;
  // Texture coordinates of the rectangle within a texture of `textureSize` pixels (the rectangle
  // itself, 0 to 1, when the size is unknown).
  std::vector<Vector2> Uv(Vector2 textureSize = {}) const;

  // Size in world units (rect size / pixelsPerUnit).
  Vector2 boundsSize() const {
    float ppu = pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f;
    return {rect.width / ppu, rect.height / ppu};
  }
  // The smallest size a sliced drawing can take: the border widths, in pixels.
  Vector2 minSize() const { return {border.x + border.z, border.y + border.w}; }
};

}  // namespace engine
