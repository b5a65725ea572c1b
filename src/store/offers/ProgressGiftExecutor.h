#pragma once
// The progress pack panel's executor: centre layer, template from the synchronous gift panel
// folder. Show([pack id]). The back key closes the panel unless a tutorial runs; it is handled
// either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class ProgressGiftExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ProgressGiftExecutor, "Marovia.ProgressGiftExecutor", Vosk::UIExecutor)
 public:
  ProgressGiftExecutor();
  ~ProgressGiftExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
