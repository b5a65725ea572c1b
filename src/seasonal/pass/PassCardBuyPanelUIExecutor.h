#pragma once
// The growth fund purchase pop-up's executor: pop layer, the template loaded in the framework's
// default mode. The back key closes the pop-up unless a tutorial runs, and is always handled.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class PassCardBuyPanelUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(PassCardBuyPanelUIExecutor, "Marovia.PassCardBuyPanelUIExecutor", Vosk::UIExecutor)
 public:
  ~PassCardBuyPanelUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
