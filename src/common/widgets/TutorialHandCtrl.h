#pragma once
// The pointing hand that shows the player where to tap: placed on a target, it presses down and
// lifts in an endless 1.1 s loop until stopped.
#include "engine/core/MonoBehaviour.h"
#include "engine/templates/ComponentFields.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

namespace Marovia {

class TutorialHandCtrl : public engine::MonoBehaviour {
 public:
  static constexpr float HandTopRightAngles = 100.0f;
  static constexpr float HandTopLeftAngles = 260.0f;
  static constexpr float HandLeftAngles = 90.0f;
  static constexpr float MoveDisY = -60.0f;
  static constexpr float HandDownDua = 0.5f;
  static constexpr float HandUpDua = 0.4f;
  static constexpr float StayDua = 0.1f;

  engine::Ref<engine::RectTransform> handRect;
  engine::Vector3 HandAnimScale{1.05f, 0.8f, 0.0f};

  void Play(engine::RectTransform* tarRect, float eulerAngles, float offsetX = 0.0f, float offsetY = 0.0f);
  void Play(engine::Vector3 tarPos, float eulerAngles, float offsetX = 0.0f, float offsetY = 0.0f);
  void Stop();

  const engine::SequencePtr& sequence() const { return _seq; }
  void OnDestroy() override;

 private:
  void KillLoop();
  engine::SequencePtr _seq;
};

}  // namespace Marovia
