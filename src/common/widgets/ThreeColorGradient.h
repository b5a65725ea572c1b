#pragma once
// Colours a graphic from bottom to top: bottomColor at the bottom edge, middleColor at
// middlePosition (a fraction of the height), topColor at the top edge, blended linearly between.
// The vertex colours are replaced, alpha included.
#include "common/widgets/UiMeshEffect.h"
#include "engine/templates/ComponentFields.h"
#include "engine/math/Color.h"

namespace Marovia {

class ThreeColorGradient : public UiMeshEffect {
 public:
  engine::Color topColor{1, 0, 0, 1};
  engine::Color middleColor{0, 1, 0, 1};
  engine::Color bottomColor{0, 0, 1, 1};
  float middlePosition = 0.5f;

  void ModifyMesh(VertexHelper& vh) override;
  // Colour at height fraction f (0 bottom, 1 top).
  engine::Color ColorAt(float f) const;
};

}  // namespace Marovia
