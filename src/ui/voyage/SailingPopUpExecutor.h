#pragma once
// The voyage banner's executor, on the overlay layer; shown with the title's text key. The back
// key does not reach it.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class SailingPopUpExecutor : public Vosk::UIExecutor {
  SYS_TYPE(SailingPopUpExecutor, "Marovia.SailingPopUpExecutor", Vosk::UIExecutor)
 public:
  ~SailingPopUpExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
