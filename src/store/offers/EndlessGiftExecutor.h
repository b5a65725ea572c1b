#pragma once
// The endless offer's executor: centre layer, template from the offer panels' folder. Show() with
// no arguments builds the chain as it stands; any argument advances it after a claim. The back key
// closes the panel (when closing is allowed) unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class EndlessGiftExecutor : public Vosk::UIExecutor {
  SYS_TYPE(EndlessGiftExecutor, "Marovia.EndlessGiftExecutor", Vosk::UIExecutor)
 public:
  EndlessGiftExecutor();
  ~EndlessGiftExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
