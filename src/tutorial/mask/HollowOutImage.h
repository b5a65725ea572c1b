#pragma once
// The tutorial overlay's dark layer: covers its rectangle except for a hole (a rounded rectangle,
// a circle when the corner size is zero, or a plain rectangle), or with `Reverse` only the hole.
// Taps inside `targetRect` pass through to what lies beneath; without a target, taps inside one
// of `RaycastFilterTargets` do; every other tap is taken.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/mask/BaseImage.h"

namespace Marovia {

class HollowOutImage : public BaseImage, public engine::ICanvasRaycastFilter {
 public:
  static void DeclareFields(engine::FieldList<HollowOutImage>& f);

  engine::Ref<engine::RectTransform> targetRect;
  bool HollowCircle = true;
  bool Reverse = false;
  engine::Vector2 origin;
  float radius = 300.0f;
  engine::Vector2 cornerSize;
  int32_t precision = 25;
  engine::Vector2 size;
  std::vector<engine::Ref<engine::RectTransform>> RaycastFilterTargets;

  void SetTarget(engine::Ref<engine::RectTransform> target) { targetRect = target; }
  void SetTargets(std::vector<engine::Ref<engine::RectTransform>> rects) { RaycastFilterTargets = std::move(rects); }
  void SetTarget(engine::Vector2 origin_, float radius_, int32_t precision_);
  void SetTarget(engine::Vector2 origin_, float startRadius, float endRadius, engine::Vector2 startCornorSize,
                 engine::Vector2 endCornorSize, float duration, engine::Ref<engine::RectTransform> target,
                 std::function<void()> onComplete);
  void SetTarget(engine::Vector2 origin_, float startRadius, float endRadius, float duration,
                 engine::Ref<engine::RectTransform> target, std::function<void()> onComplete);
  void SetTarget(engine::Vector2 origin_, engine::Vector2 startSize, engine::Vector2 endSize, float duration,
                 engine::Ref<engine::RectTransform> target, std::function<void()> onComplete);
  void SetTarget(engine::Vector2 size_);

  bool IsRaycastLocationValid(engine::Vector2 screenPoint, const engine::Camera* eventCamera) const override;

  void OnPopulateMesh(engine::VertexHelper& vh) override;

 private:
  void PopulateRounded(engine::VertexHelper& vh);
  void PopulateRectangle(engine::VertexHelper& vh);
};

}  // namespace Marovia
