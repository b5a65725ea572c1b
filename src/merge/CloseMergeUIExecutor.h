#pragma once
// The leave confirmation's executor: pop layer, from the merge boards' synchronous templates. The
// back key never passes it; outside a tutorial it closes the confirmation (the player stays).
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class CloseMergeUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(CloseMergeUIExecutor, "Marovia.CloseMergeUIExecutor", Vosk::UIExecutor)
 public:
  CloseMergeUIExecutor();
  ~CloseMergeUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
