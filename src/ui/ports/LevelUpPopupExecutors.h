#pragma once
// The executor of the new-port celebration that follows a ship level-up; it waits on the queued
// top layer for the panel shown before it.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

// Shown with [the MaroviaLvInfo row of the level just reached]; nothing opens it yet.
class ResearchPortRewardUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ResearchPortRewardUIExecutor, "Marovia.ResearchPortRewardUIExecutor", Vosk::UIExecutor)
 public:
  ~ResearchPortRewardUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
  const sys::TypeInfo& PanelType() const override;
};


}  // namespace Marovia
