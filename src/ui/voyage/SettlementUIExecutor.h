#pragma once
// The settlement panel's executor: center layer, template loaded at once from the synchronous
// panel folder. The back key does not close it.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class SettlementUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(SettlementUIExecutor, "Marovia.SettlementUIExecutor", Vosk::UIExecutor)
 public:
  SettlementUIExecutor();
  ~SettlementUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
