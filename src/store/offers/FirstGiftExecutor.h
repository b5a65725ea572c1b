#pragma once
// The first-purchase offer's executor: centre layer, template from the offer panels' folder.
// Show() takes no arguments. The back key closes the panel unless a tutorial runs; it is handled
// either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class FirstGiftExecutor : public Vosk::UIExecutor {
  SYS_TYPE(FirstGiftExecutor, "Marovia.FirstGiftExecutor", Vosk::UIExecutor)
 public:
  FirstGiftExecutor();
  ~FirstGiftExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
