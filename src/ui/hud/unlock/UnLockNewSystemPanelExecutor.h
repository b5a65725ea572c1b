#pragma once
// The feature-unlock pop-up's executor: top layer; shown with [MaroviaLvInfo row].
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class UnLockNewSystemPanelExecutor : public Vosk::UIExecutor {
  SYS_TYPE(UnLockNewSystemPanelExecutor, "Marovia.UnLockNewSystemPanelExecutor", Vosk::UIExecutor)
 public:
  ~UnLockNewSystemPanelExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
