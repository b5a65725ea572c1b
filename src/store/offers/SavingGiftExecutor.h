#pragma once
// The piggy bank's executor: centre layer, template from the offer panels' folder. Show() takes no
// arguments; message 0 closes the panel, 1 rewrites its time. The back key closes it unless a
// tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class SavingGiftExecutor : public Vosk::UIExecutor {
  SYS_TYPE(SavingGiftExecutor, "Marovia.SavingGiftExecutor", Vosk::UIExecutor)
 public:
  SavingGiftExecutor();
  ~SavingGiftExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
