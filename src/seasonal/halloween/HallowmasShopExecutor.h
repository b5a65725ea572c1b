#pragma once
// The executor of the Hallowmas skin pack: center layer, template from the synchronous panels; Show takes no
// arguments. Messages: HideShipShopPanel 0 (after the purchase) and InvokeHidePanel 1. The back key
// closes the shop unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class HallowmasShopExecutor : public Vosk::UIExecutor {
  SYS_TYPE(HallowmasShopExecutor, "Marovia.HallowmasShopExecutor", Vosk::UIExecutor)
 public:
  HallowmasShopExecutor();
  ~HallowmasShopExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
