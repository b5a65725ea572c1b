#pragma once
// The guest performance pop-up's executor: centre layer; shown with no arguments. The back key
// closes (destroys) it unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class GuestPerformancePanelExecutor : public Vosk::UIExecutor {
  SYS_TYPE(GuestPerformancePanelExecutor, "Marovia.GuestPerformancePanelExecutor", Vosk::UIExecutor)
 public:
  ~GuestPerformancePanelExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
