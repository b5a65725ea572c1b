#pragma once
// The one-time pack's leave confirmation executor: centre layer, template from the synchronous
// gift panel folder. Show([]). The back key acts as the tip's back button unless a tutorial runs;
// it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class DisposableGiftTipExecutor : public Vosk::UIExecutor {
  SYS_TYPE(DisposableGiftTipExecutor, "Marovia.DisposableGiftTipExecutor", Vosk::UIExecutor)
 public:
  DisposableGiftTipExecutor();
  ~DisposableGiftTipExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
