#pragma once
// The growth fund panel's executor: top layer, the template loaded in the framework's default
// mode. The back key closes the panel unless a tutorial runs, and is always handled.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class PassCardPanelUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(PassCardPanelUIExecutor, "Marovia.PassCardPanelUIExecutor", Vosk::UIExecutor)
 public:
  ~PassCardPanelUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
