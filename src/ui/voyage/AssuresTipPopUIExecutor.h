#pragma once
// The vacancy tip's executor: overlay layer, template loaded at once from the synchronous panel
// folder. The back key closes and destroys the tip unless a tutorial runs.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class AssuresTipPopUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(AssuresTipPopUIExecutor, "Marovia.AssuresTipPopUIExecutor", Vosk::UIExecutor)
 public:
  AssuresTipPopUIExecutor();
  ~AssuresTipPopUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
