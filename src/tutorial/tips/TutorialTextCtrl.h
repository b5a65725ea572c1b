#pragma once
// The tutorial tips: a bubble with a localised line and an arrow at the element the player must
// use. TutorialTextCtrl sits above its target with the arrow pointing down; ActivityTutorialTextCtrl
// sits on the side a direction names, with that side's arrow.
#include <cstdint>
#include <string>

#include "common/enums/GameEnums.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

// The side of the activity tip's arrow: Right points right at a target right of the bubble.
SYS_ENUM(ArrowDir, int32_t, None = 0, Right = 1, Left = 2, Top = 3, Bottom = 4)

class TutorialTextCtrl : public engine::MonoBehaviour {
 public:
  // The bubble keeps this far inside the parent's left edge.
  static constexpr float LeftMargin = 30.0f;
  // Gap between the target's top edge and the bubble.
  static constexpr float TopGap = 15.0f;

  engine::Ref<engine::Text> tutorialText;
  engine::Ref<engine::RectTransform> arrowRect;

  void Show(const std::string& text, engine::RectTransform* parent, engine::RectTransform* target);
};

class ActivityTutorialTextCtrl : public engine::MonoBehaviour {
 public:
  static constexpr float ScaleInDuration = 0.3f;

  engine::Ref<engine::Text> tutorialText;
  engine::Ref<engine::RectTransform> rightArrowRect, leftArrowRect, topArrow, buttomArrow;

  // `parent` is not used: the bubble is placed in world space beside the target.
  void Show(const std::string& text, engine::RectTransform* parent, engine::RectTransform* target, ArrowDir direction,
            MaroviaCommon::ActivityId activity);
};

}  // namespace Marovia
