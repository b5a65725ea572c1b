/*
 * Scrolls a sprite by advancing a texture offset each update and adding it to the coordinates when
 * the mesh is built. Update only moves the offset and counts a rebuild; BuildMesh reads the
 * current state and changes nothing.
 */
#include "utility/ui/UVImage.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Utility {

using engine::Vector2;
using engine::Vector3;

void UVImage::Update() {
  // Other image types keep their offset, as their quad does not use it.
  if (type() != Type::Simple) return;
  curU += engine::Time::deltaTime() * uSpeed;
  ++meshDirty_;
}

namespace {
// A rectangular sprite's outline: its corners relative to the pivot in world units, with texture
// coordinates over the whole sprite, as two triangles.
struct Outline {
  std::array<Vector2, 4> vertices;
  std::array<Vector2, 4> uv;
  std::array<int32_t, 6> triangles{0, 1, 2, 2, 3, 0};
};

Outline SpriteOutline(const engine::Sprite& s) {
  // Without a usable scale, 100 pixels count as one unit. At that scale a 200 by 100 sprite with
  // its pivot at (100, 50) spans x from -1 to 1 and y from -0.5 to 0.5.
  float ppu = s.pixelsPerUnit > 0.0f ? s.pixelsPerUnit : 100.0f;
  float x0 = -s.pivot.x / ppu, y0 = -s.pivot.y / ppu;
  float x1 = (s.rect.width - s.pivot.x) / ppu, y1 = (s.rect.height - s.pivot.y) / ppu;
  Outline o;
  o.vertices = {Vector2(x0, y0), Vector2(x0, y1), Vector2(x1, y1), Vector2(x1, y0)};
  o.uv = {Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(1.0f, 0.0f)};
  return o;
}
}  // namespace

UIMesh UVImage::BuildMesh() const {
  UIMesh mesh;
  engine::Rect r = rectTransform()->rect();
  const std::shared_ptr<engine::Sprite>& sprite = overrideSprite();
  // An empty sprite rectangle has to take this branch too, since the code below divides by its
  // size.
  if (type() != Type::Simple || !sprite || sprite->rect.width <= 0.0f || sprite->rect.height <= 0.0f) {
    // The image's own quad.
    std::array<Vector2, 4> corners = {Vector2(r.xMin(), r.yMin()), Vector2(r.xMin(), r.yMax()),
                                      Vector2(r.xMax(), r.yMax()), Vector2(r.xMax(), r.yMin())};
    std::array<Vector2, 4> uv = {Vector2(0.0f, 0.0f), Vector2(0.0f, 1.0f), Vector2(1.0f, 1.0f), Vector2(1.0f, 0.0f)};
    for (int i = 0; i < 4; ++i) mesh.vertices.push_back({Vector3(corners[i].x, corners[i].y, 0.0f), color(), uv[i]});
    mesh.indices = {0, 1, 2, 2, 3, 0};
    return mesh;
  }
  const engine::Sprite& s = *sprite;
  Vector2 S(s.rect.width, s.rect.height);
  Vector2 P = s.pivot;
  Vector2 B = s.boundsSize();
  Vector2 R = rectTransform()->pivot();
  Vector2 D(r.width, r.height);
  // Makes up for differing pivots. With a sprite 200 wide, its pivot at 0, a rectangle 400 wide
  // with pivot 0.5 and bounds 2 wide, the offset is 200, so outline x of 0 and 2 become -200 and
  // 200.
  Vector2 offset((R.x - P.x / S.x) * D.x, (R.y - P.y / S.y) * D.y);
  Outline o = SpriteOutline(s);
  for (size_t i = 0; i < o.vertices.size(); ++i) {
    Vector2 v = o.vertices[i];
    Vector3 pos(D.x * v.x / B.x - offset.x, D.y * v.y / B.y - offset.y, 0.0f);
    // With curU at 0.25 the left edge reads 0.25 and the right edge 1.25.
    mesh.vertices.push_back({pos, color(), Vector2(o.uv[i].x + curU, o.uv[i].y)});
  }
  for (size_t i = 0; i + 2 < o.triangles.size(); i += 3) {
    mesh.indices.push_back(o.triangles[i]);
    mesh.indices.push_back(o.triangles[i + 1]);
    mesh.indices.push_back(o.triangles[i + 2]);
  }
  return mesh;
}

// curU is not declared here, unlike uSpeed.
ENGINE_COMPONENT_FIELDS(UVImage, "UVImage", [](engine::FieldList<UVImage>& f) {
  f.Base(&engine::Image::DeclareFields);
  f.Value("uSpeed", &UVImage::uSpeed);
});

}  // namespace Utility
