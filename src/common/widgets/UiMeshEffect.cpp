/*
 * Builds a graphic's quad and passes it through the active effects on the same object, each
 * working on the result of the one before.
 */
#include "common/widgets/UiMeshEffect.h"

#include "engine/ui/RectTransform.h"

namespace Marovia {

VertexHelper VertexHelper::FromRect(const engine::Graphic& graphic) {
  engine::Rect r = graphic.rectTransform()->rect();
  engine::Color32 c(graphic.color());
  UIVertex bl{{r.xMin(), r.yMin(), 0}, c, {0, 0}}, tl{{r.xMin(), r.yMax(), 0}, c, {0, 1}};
  UIVertex tr{{r.xMax(), r.yMax(), 0}, c, {1, 1}}, br{{r.xMax(), r.yMin(), 0}, c, {1, 0}};
  VertexHelper vh;
  // There is no index list, so the corners bl and tr, which both triangles share, appear twice:
  // six vertices.
  vh.AddUIVertexTriangleStream({bl, tl, tr, tr, br, bl});
  return vh;
}

VertexHelper UiMeshEffect::BuildMesh(const engine::Graphic& graphic) {
  VertexHelper vh = VertexHelper::FromRect(graphic);
  for (UiMeshEffect* effect : graphic.GetComponents<UiMeshEffect>()) {
    if (effect->IsActive()) effect->ModifyMesh(vh);
  }
  return vh;
}

}  // namespace Marovia
