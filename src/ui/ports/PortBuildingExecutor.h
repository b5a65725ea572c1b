#pragma once
// The port building panel's executor, on the bottom layer, shown with [port type]. The back key
// does not reach it.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class PortBuildingExecutor : public Vosk::UIExecutor {
  SYS_TYPE(PortBuildingExecutor, "Marovia.PortBuildingExecutor", Vosk::UIExecutor)
 public:
  PortBuildingExecutor();
  ~PortBuildingExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::bottom; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
