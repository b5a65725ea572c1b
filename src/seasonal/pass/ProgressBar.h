#pragma once
// The growth fund's ship-level bar: a fill and a second "star" fill sized from the left edge, and
// the moving point at the fill's end. The fraction steps by the free tier's rows, so the point
// sits just past the mark of the last row reached.
//
// Template fields: "fill", "starFill", "progressBarPoint" (rectangles anchored at the bar's left).
#include <cstdint>
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"

namespace engine {
class RectTransform;
}

namespace Marovia {

class ProgressBar : public engine::MonoBehaviour {
  SYS_TYPE(ProgressBar, "Marovia.ProgressBar")
 public:
  ~ProgressBar() override;

  engine::Ref<engine::RectTransform> fill;
  engine::Ref<engine::RectTransform> starFill;
  engine::Ref<engine::RectTransform> progressBarPoint;
  float percent = 0.0f;
  int32_t curLv = 0;

  // Places the bar for ship level `lv`; the fill width it gives.
  float SetPercent(int32_t lv, bool isMax);
  // Tweens the fill (and the point) from startX to endX over `time`; `action` runs each step,
  // `endAction` once at the end.
  void ProgressAnima(float startX, float endX, float time, std::function<void()> action,
                     std::function<void()> endAction);
  float BarWidth() const;
  void OnDestroy() override;

 private:
  void Place(float width);
  engine::TweenerPtr _anima;
};

}  // namespace Marovia
