#pragma once
// The shared timing of the scene views' pop-in and hide: `Curve` eases a pop-in over `ShowDua`
// seconds, a hide runs `HideDua` seconds with `HideEase`. Heavy (the curve's header): include it
// from sources only.
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace Marovia {

struct PopUpProgressCurve {
  engine::AnimationCurve Curve;
  float ShowDua = 0.2f;
  engine::Ease HideEase = engine::Ease::Flash;
  float HideDua = 0.15f;
  engine::AnimationCurve ElasticCurve1;
  engine::AnimationCurve ElasticCurve2;

  // The one settings asset every view reads.
  static const PopUpProgressCurve& Shared();
};

}  // namespace Marovia
