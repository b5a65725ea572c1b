#pragma once
// The shop's executor: centre layer, template from the panel set. Show() opens the shop at its
// first section, Show([goods type]) at that goods type's section (a type without a tab: the
// first); on an open shop it only scrolls. The back key closes it unless a tutorial runs; it is
// handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class ShopPanelUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ShopPanelUIExecutor, "Marovia.ShopPanelUIExecutor", Vosk::UIExecutor)
 public:
  ShopPanelUIExecutor();
  ~ShopPanelUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
