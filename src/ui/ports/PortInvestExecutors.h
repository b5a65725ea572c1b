#pragma once
// The executors of the port list and of a port's investment options, both on the center layer.
// The back key closes either while no tutorial runs and is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

// Shown with no arguments (the HUD's port button) or [true, port type] (the port screen).
class PortInvestUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(PortInvestUIExecutor, "Marovia.PortInvestUIExecutor", Vosk::UIExecutor)
 public:
  PortInvestUIExecutor();
  ~PortInvestUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

// Shown with [port type].
class PortInvestInfoUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(PortInvestInfoUIExecutor, "Marovia.PortInvestInfoUIExecutor", Vosk::UIExecutor)
 public:
  ~PortInvestInfoUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
