#pragma once
// What the tween shortcuts share.
#include "engine/tween/Tweener.h"

namespace engine {

inline TweenerPtr Snap(TweenerPtr t, bool snapping) {
  if (snapping) t->SetSnapping(true);
  return t;
}

}  // namespace engine
