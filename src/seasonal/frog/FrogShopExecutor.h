#pragma once
// The executor of the frog skin pack: top layer, template from the synchronous panels; Show takes no
// arguments. Messages: HideShipShopPanel 0 (after the purchase) and InvokeHidePanel 1. The back key
// closes the shop unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class FrogShopExecutor : public Vosk::UIExecutor {
  SYS_TYPE(FrogShopExecutor, "Marovia.FrogShopExecutor", Vosk::UIExecutor)
 public:
  FrogShopExecutor();
  ~FrogShopExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
