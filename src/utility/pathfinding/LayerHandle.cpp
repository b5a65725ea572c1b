/*
 * Turns the obstacle rectangles and the render box set on an object into the bounds that a grid
 * bake and the depth ordering work with. Points take one route: the given matrix, then the
 * object's placement, then the local space of the root, while sizes pass through unmapped.
 * GetBounds gathers the rectangles, their extreme corners, a rounded depth and, for sorting
 * handles, the render box into one shared record. The handle's own fields come from component data
 * and are only read here.
 */
#include "utility/pathfinding/LayerHandle.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "runtime/json/JsonConvert.h"

namespace Utility {

// Moves half a unit away from zero and then cuts back towards zero: 2.5 gives 3 and -2.5 gives -3,
// where floor(v + 0.5) alone would give -2.
float RoundHalfAwayFromZero(float v) {
  return v < 0.0f ? std::ceil(v - 0.5f) : std::floor(v + 0.5f);
}

engine::Vector3 LayerHandle::Map(const engine::Matrix4x4& matrix, const engine::Transform* root,
                                 engine::Vector2 p) const {
  const engine::Vector3 viewed = matrix.MultiplyPoint3x4(engine::Vector3(p.x, p.y, 0.0f));
  const engine::Transform* t = transform();
  const engine::Vector3 world = t->position() + t->rotation() * viewed;
  // Without a root the point stays in world space, so boxes that are compared with each other must
  // be made with the same root.
  return root ? root->InverseTransformPoint(world) : world;
}

engine::Bounds LayerHandle::GetRenderBounds(const engine::Matrix4x4& matrix, const engine::Transform* root) const {
  if (!RenderSort) return engine::Bounds();
  switch (BoundType) {
    case ESortBoundType::spriteRender: {
      const auto* sprite = GetComponent<engine::SpriteRenderer>();
      if (!sprite) return engine::Bounds();
      engine::Bounds b = sprite->bounds();
      if (root) b.center = root->InverseTransformPoint(b.center);
      return b;
    }
    case ESortBoundType::custom: {
      // BoundRect holds a corner and a size while Bounds holds a centre and half sizes: x 1 with
      // width 4 becomes centre x 3 and extent 2.
      const engine::Vector2 c(BoundRect.x + BoundRect.width * 0.5f, BoundRect.y + BoundRect.height * 0.5f);
      engine::Bounds b;
      b.center = Map(matrix, root, c);
      b.extents = engine::Vector3(BoundRect.width * 0.5f, BoundRect.height * 0.5f, 0.0f);
      return b;
    }
  }
  return engine::Bounds();
}

std::shared_ptr<ObstacleBound> LayerHandle::GetBounds(const engine::Matrix4x4& matrix, const engine::Transform* root,
                                                      float numDigits) const {
  auto b = std::make_shared<ObstacleBound>();
  const size_t n = std::min<size_t>(Obstacles.size(), 2);
  b->FrontRect.resize(n);
  b->Sort = RenderSort;
  // Searches for a maximum start at the lowest floats and the search for a minimum starts at the
  // highest, so the first rectangle replaces them. Without obstacles these start values remain,
  // and Bake tells that case by the empty FrontRect.
  b->LeftPos = b->CenterPos = b->RightPos = MinPos;
  b->MinPos = MaxPos;
  if (RenderSort) b->RenderBounds = GetRenderBounds(matrix, root);

  const engine::Vector3 world = transform()->position();
  const float z = root ? root->InverseTransformPoint(world).z : world.z;
  // numDigits must not be zero; Bake makes sure of that. With 100, a depth of 0.126 becomes 12.6,
  // then 13, then 0.13, so nearly equal depths end up the same.
  b->RenderZDepth = RoundHalfAwayFromZero(z * numDigits) / numDigits;

  for (size_t i = 0; i < n; ++i) {
    const float w = Obstacles[i].Size.x, h = Obstacles[i].Size.y;
    const float ox = Obstacles[i].OffSet.x, oy = Obstacles[i].OffSet.y;
    const engine::Vector3 centre = Map(matrix, root, {ox, oy});
    // Only the centre is mapped. Width and height stay in grid units, because Bake maps the centre
    // back to the grid and lays the same size around it.
    b->FrontRect[i] = engine::Rect(centre.x - w / 2, centre.y - h / 2, w, h);
    const engine::Vector3 left = Map(matrix, root, {ox - w / 2, oy + h / 2});
    if (left.x > b->LeftPos.x) b->LeftPos = engine::Vector2(left.x, left.y);
    const engine::Vector3 right = Map(matrix, root, {ox + w / 2, oy - h / 2});
    if (right.y > b->RightPos.y) b->RightPos = engine::Vector2(right.x, right.y);
    const engine::Vector3 low = Map(matrix, root, {ox - w / 2, oy - h / 2});
    if (low.y < b->MinPos.y) b->MinPos = engine::Vector2(low.x, low.y);
  }
  b->CenterPos = b->LeftPos + (b->RightPos - b->LeftPos) * 0.5f;
  return b;
}

ENGINE_COMPONENT_FIELDS(LayerHandle, "LayerHandle", [](engine::FieldList<LayerHandle>& f) {
  f.Value("RenderSort", &LayerHandle::RenderSort);
  f.Value("BoundType", &LayerHandle::BoundType);
  f.Value("BoundRect", &LayerHandle::BoundRect);
  // A list of {"Size": [w, h], "OffSet": [x, y]}; a malformed pair keeps its default.
  f.Parsed("Obstacles", &LayerHandle::Obstacles, [](const engine::ComponentFields& fields, const std::string& name) {
    std::vector<ObstacleData> obstacles;
    const sys::Json* list = fields.Raw(name);
    // A missing or non-array value yields an empty list, so the handle blocks no cells.
    if (!list || !list->is_array()) return obstacles;
    for (const auto& e : *list) {
      ObstacleData d;
      auto pair = [&e](const char* key, engine::Vector2 def) {
        auto it = e.find(key);
        if (it == e.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
          return def;
        return engine::Vector2((*it)[0].get<float>(), (*it)[1].get<float>());
      };
      d.Size = pair("Size", d.Size);
      d.OffSet = pair("OffSet", d.OffSet);
      // An entry is kept even if both pairs are malformed, so it still counts towards the two that
      // GetBounds uses.
      obstacles.push_back(d);
    }
    return obstacles;
  });
});

}  // namespace Utility
