#pragma once
// The aurora skin pack's executor: centre layer, template from the synchronous panels. Show takes
// [bool] (the skin list true, the guide false). Messages: HideShipShopPanel 0 (after the purchase)
// and InvokeHidePanel 1. The back key closes the shop unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class SkinShopExecutor : public Vosk::UIExecutor {
  SYS_TYPE(SkinShopExecutor, "Marovia.SkinShopExecutor", Vosk::UIExecutor)
 public:
  SkinShopExecutor();
  ~SkinShopExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
