#pragma once
// The executor of the level pass's EdPassExpBuyPanel: center layer, its template loaded at once from the
// pass's folder of synchronous panels. The back key is always handled and leaves the panel open.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class EdPassExpBuyPanelUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(EdPassExpBuyPanelUIExecutor, "Marovia.EdPassExpBuyPanelUIExecutor", Vosk::UIExecutor)
 public:
  EdPassExpBuyPanelUIExecutor();
  ~EdPassExpBuyPanelUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
