#pragma once
// The tip loop that pauses with its object instead of ending: reactivated, it goes on where it
// stopped.
#include "ui/hud/common/PigTipsAnim.h"

namespace Marovia {

class TipsAnim : public PigTipsAnim {
 public:
  ~TipsAnim() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  engine::Vector2 SmallModelPivot() const override { return {0.2313652f, 0.06829248f}; }
};

}  // namespace Marovia
