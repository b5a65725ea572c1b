/*
 * Computes the world box of a sprite from its local box and binds the renderer's values as
 * template fields. Only the local box and the transform enter the result; the drawn size does not.
 */
#include "engine/tilemap/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

Bounds SpriteRenderer::bounds() const {
  Transform* t = transform();
  if (!t) return spriteBounds_;
  const Vector3 mn = spriteBounds_.min(), mx = spriteBounds_.max();
  // Starts inverted, so the first corner replaces both limits.
  Vector3 lo(Mathf::Infinity, Mathf::Infinity, Mathf::Infinity);
  Vector3 hi(-Mathf::Infinity, -Mathf::Infinity, -Mathf::Infinity);
  // Each bit of i picks min or max on one axis: 5 is max x, min y, max z. All eight are needed,
  // since under rotation any corner can become the outermost.
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner((i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z);
    const Vector3 w = t->TransformPoint(corner);
    lo = Vector3::Min(lo, w);
    hi = Vector3::Max(hi, w);
  }
  Bounds b;
  b.center = (lo + hi) * 0.5f;
  b.extents = (hi - lo) * 0.5f;
  return b;
}

SpriteRenderer::SpriteRenderer() = default;
SpriteRenderer::~SpriteRenderer() = default;

ENGINE_COMPONENT_FIELDS(SpriteRenderer, "SpriteRenderer", [](FieldList<SpriteRenderer>& f) {
  f.Kept("spriteBounds", &SpriteRenderer::spriteBounds, &SpriteRenderer::SetSpriteBounds);
  f.Value("size", &SpriteRenderer::size, &SpriteRenderer::SetSize);
  f.Value("color", &SpriteRenderer::color, &SpriteRenderer::SetColor);
  f.Value("sortingOrder", &SpriteRenderer::sortingOrder, &SpriteRenderer::SetSortingOrder);
  f.Value("sortingLayerName", &SpriteRenderer::sortingLayerName, &SpriteRenderer::SetSortingLayerName);
});
ENGINE_LINK_ANCHOR(SpriteRenderer);

}  // namespace engine
