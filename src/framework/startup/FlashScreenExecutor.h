#pragma once
// Executor of the flash panel: overlay layer, template awaited from "Main/UIPanels/FlashScreen".
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class FlashScreenExecutor : public Vosk::UIExecutor {
  SYS_TYPE(FlashScreenExecutor, "Marovia.FlashScreenExecutor", Vosk::UIExecutor)
  ~FlashScreenExecutor() override;
 public:
  FlashScreenExecutor();
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
