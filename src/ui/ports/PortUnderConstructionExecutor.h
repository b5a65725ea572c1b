#pragma once
// The port construction speed-up pop-up's executor, on the bottom layer, shown with [port type].
// The back key closes the pop-up while no tutorial runs and is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class PortUnderConstructionExecutor : public Vosk::UIExecutor {
  SYS_TYPE(PortUnderConstructionExecutor, "Marovia.PortUnderConstructionExecutor", Vosk::UIExecutor)
 public:
  ~PortUnderConstructionExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::bottom; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
