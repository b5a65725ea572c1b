/*
 * Recolours a mesh by height: each vertex's y becomes a fraction of the graphic's rectangle, and
 * ColorAt turns that fraction into a colour. BuildMesh calls ModifyMesh while the effect is
 * active.
 */
#include "common/widgets/ThreeColorGradient.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace Marovia {

engine::Color ThreeColorGradient::ColorAt(float f) const {
  // With middlePosition 0.5, f = 0.25 is halfway from bottom to middle and f = 0.75 halfway from
  // middle to top. At f equal to middlePosition the second formula applies with weight 0, giving
  // exactly middleColor.
  if (middlePosition > f) {
    return bottomColor + (middleColor - bottomColor) * engine::Mathf::Clamp(f / middlePosition, 0.0f, 1.0f);
  }
  return middleColor +
         (topColor - middleColor) * engine::Mathf::Clamp((f - middlePosition) / (1.0f - middlePosition), 0.0f, 1.0f);
}

void ThreeColorGradient::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  engine::Graphic* g = graphic();
  if (!g) return;
  std::vector<UIVertex> stream;
  vh.GetUIVertexStream(stream);
  engine::Rect r = g->rectTransform()->rect();
  const float h = r.height;
  const float yMin = r.yMin();
  for (UIVertex& v : stream) {
    // A flat graphic has no height to spread the colours over: all of it is the bottom colour.
    float f = h != 0.0f ? (v.position.y - yMin) / h : 0.0f;
    v.color = engine::Color32(ColorAt(f));
  }
  // Adding a stream appends, so without the clear the old triangles would stay beside the
  // recoloured ones.
  vh.Clear();
  vh.AddUIVertexTriangleStream(stream);
}

ENGINE_COMPONENT_FIELDS(ThreeColorGradient, "ThreeColorGradient", [](engine::FieldList<ThreeColorGradient>& f) {
  f.Value("topColor", &ThreeColorGradient::topColor);
  f.Value("middleColor", &ThreeColorGradient::middleColor);
  f.Value("bottomColor", &ThreeColorGradient::bottomColor);
  f.Value("middlePosition", &ThreeColorGradient::middlePosition);
});

}  // namespace Marovia
