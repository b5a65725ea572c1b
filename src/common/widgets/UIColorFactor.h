#pragma once
// Blends a UI graphic towards `color` by `effectFactor` (0: the graphic's own colours, 1: all
// `color`). The hull pictures darken and brighten through it while they change.
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/templates/ComponentFields.h"

namespace Marovia {

class UIColorFactor : public engine::MonoBehaviour {
 public:
  float effectFactor = 0.0f;
  engine::Color color = engine::Color::white;

  void SetEffectFactor(float v) { effectFactor = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
};

}  // namespace Marovia
