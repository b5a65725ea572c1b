#include "engine/tween/Tweener.h"

namespace engine {

std::shared_ptr<Tweener> Tweener::From(bool isRelative) {
  if (active_ && !startedUp_) {
    isFrom_ = true;
    fromRelative_ = isRelative;
    // The start value shows at once, before the delay, rather than on the first frame.
    StartupOnce();
  }
  return Me();
}

std::shared_ptr<Tweener> Tweener::SetRelative(bool isRelative) {
  if (active_ && !startedUp_) isRelative_ = isRelative;
  return Me();
}

std::shared_ptr<Tweener> Tweener::SetSnapping(bool snapping) {
  if (active_) snapping_ = snapping;
  return Me();
}

void Tweener::Apply(const Step& step) {
  if (!TargetAlive()) return;
  ApplyValue(EasedFraction(step.to), step.loop);
}

}  // namespace engine
