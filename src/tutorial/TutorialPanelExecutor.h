#pragma once
// The tutorial overlay's executor: the overlay layer, above every other panel. The director sends
// it almost every message; while no overlay exists messages are dropped and the mode reads None.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class TutorialPanelExecutor : public Vosk::UIExecutor {
  SYS_TYPE(TutorialPanelExecutor, "Marovia.TutorialPanelExecutor", Vosk::UIExecutor)
 public:
  TutorialPanelExecutor();
  ~TutorialPanelExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
