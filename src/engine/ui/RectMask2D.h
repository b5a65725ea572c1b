#pragma once
// Clips the graphics below it to its rectangle shrunk by `padding` (left, bottom, right, top).
// Raycasts outside it do not reach the children.
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector4.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  Vector4 padding() const { return padding_; }
  void SetPadding(Vector4 p) { padding_ = p; }
  Vector2Int softness() const { return softness_; }
  void SetSoftness(Vector2Int s) { softness_ = s; }
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
  ~RectMask2D() override;
  // Every field a copy keeps and a template reads (see engine/templates/FieldList.h).
  static void DeclareFields(FieldList<RectMask2D>& f);

 private:
  Vector4 padding_;
  Vector2Int softness_;
};

}  // namespace engine
