#pragma once
// The ship level-up panel's executor: top layer; shown without arguments, the panel reads the
// current level itself. The save model and the reward pop-up put it at the front of the automatic
// pop-up queue.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class LevelUpdateUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(LevelUpdateUIExecutor, "Marovia.LevelUpdateUIExecutor", Vosk::UIExecutor)
 public:
  ~LevelUpdateUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
  const sys::TypeInfo& PanelType() const override;
  // The back key ends here and does nothing: the rewards are taken with the continue button, and
  // a declined key would drop the panel from the shown ones while it stays on screen.
  bool Escape() override { return true; }
};

}  // namespace Marovia
