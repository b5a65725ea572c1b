#pragma once
// Draws a UI graphic and its children in grey while enabled; the factor is how grey (1: fully).
// Greyed cards switch it on and off rather than swapping their art.
#include "engine/core/MonoBehaviour.h"
#include "engine/templates/ComponentFields.h"

namespace Marovia {

class UIGrayscale : public engine::MonoBehaviour {
 public:
  float effectFactor = 1.0f;
};

}  // namespace Marovia
