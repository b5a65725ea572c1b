#pragma once
// The endless pulse of a chest that can be taken: while enabled the rectangle grows by biggerScale
// in scaleDur seconds, shrinks back, waits interTime and repeats (loopTime -1: for ever). Disabling
// stops it where it stands; the next enable pulses around the scale reached.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

namespace Marovia {

class IllustratedBtnScaleAnim : public engine::MonoBehaviour {
 public:
  ~IllustratedBtnScaleAnim() override;

  float biggerScale = 0.2f;
  float scaleDur = 1.0f;
  float interTime = 0.0f;
  int32_t loopTime = -1;

  void DoAnim();
  void StopAnim();
  void OnEnable() override { DoAnim(); }
  void OnDisable() override { StopAnim(); }
  void OnDestroy() override { StopAnim(); }

  bool Running() const { return _anim && _anim->IsActive(); }
  engine::Vector3 scaleAnimScaleSmall;
  engine::Vector3 scaleAnimScaleBig;

 private:
  engine::SequencePtr _anim;
};

}  // namespace Marovia
