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
  // The guide lies over every panel while it shows: it takes the back key and does nothing with
  // it (its way on is what it points at). Declining would drop it from the shown panels while it
  // stays on screen, and hand the key to the panels under it.
  bool Escape() override { return true; }
};

}  // namespace Marovia
