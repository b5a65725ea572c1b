#pragma once
// The executors of the pop-ups that follow a ship level-up: the new-port celebration and the hull's
// progress. Both wait on the queued top layer for the panel shown before them.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

// Shown with [the MaroviaLvInfo row of the level just reached]; nothing opens it.
class ResearchPortRewardUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ResearchPortRewardUIExecutor, "Marovia.ResearchPortRewardUIExecutor", Vosk::UIExecutor)
 public:
  ~ResearchPortRewardUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
  const sys::TypeInfo& PanelType() const override;
};

// Shown with no arguments, at the front of the pop-up queue, when the level-up panel closes while
// the ship wears its base skin below level 11. Its template comes synchronously from the panel
// folder.
class ShipBodyLevelUpUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ShipBodyLevelUpUIExecutor, "Marovia.ShipBodyLevelUpUIExecutor", Vosk::UIExecutor)
 public:
  ShipBodyLevelUpUIExecutor();
  ~ShipBodyLevelUpUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
  const sys::TypeInfo& PanelType() const override;
  // The back key does what a tap does (closes once the hull has changed) and never passes to the
  // HUD, which would open the quit dialog over the pop-up.
  bool Escape() override;
};

}  // namespace Marovia
