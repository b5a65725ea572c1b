#pragma once
// The preset shine of the game's buttons and icons: a narrow, soft band every 2 s.
#include "common/widgets/ShineEffect.h"
#include "engine/templates/ComponentFields.h"

namespace Marovia {

class UIShinyDataMono : public ShineEffect {
 public:
  bool isLoop = true;
  float duration = 0.8f;

  void SetLoop(bool v) { isLoop = v; }
  bool Loop() const { return isLoop; }
  float Duration() const { return duration; }
  void SetDuration(float v) { duration = v; }

  void Start() override;
};

}  // namespace Marovia
