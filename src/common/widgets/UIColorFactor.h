#pragma once
// Blends a UI graphic towards `color` by `effectFactor` (0: the graphic's own colours, 1: all
// `color`). The hull pictures darken and brighten through it while they change; the merge
// board's icons switch its mode: Multiply (the normal look), Subtract (darkened: a claimed or
// unreached level), Fill (a flat silhouette of a level not yet reached).
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/templates/ComponentFields.h"

namespace Marovia {

enum class ColorMode { Multiply, Subtract, Fill };

class UIColorFactor : public engine::MonoBehaviour {
 public:
  ColorMode colorMode = ColorMode::Multiply;
  float effectFactor = 0.0f;
  engine::Color color = engine::Color::white;

  void SetEffectFactor(float v) { effectFactor = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
};

}  // namespace Marovia
