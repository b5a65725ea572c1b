#pragma once
// The executor of the level pass's EdPassVipCardBuyPanel: center layer, its template loaded at once from the
// pass's folder of synchronous panels. The back key is always handled and leaves the panel open.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class EdPassVipCardBuyPanelUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(EdPassVipCardBuyPanelUIExecutor, "Marovia.EdPassVipCardBuyPanelUIExecutor", Vosk::UIExecutor)
 public:
  EdPassVipCardBuyPanelUIExecutor();
  ~EdPassVipCardBuyPanelUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
