#pragma once
// The race screen's executor in the activity scope: bottom layer, its template from the scope's
// asset set ("LeaderboardPanel", loaded with the race's assets).
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class LeaderboardUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(LeaderboardUIExecutor, "Marovia.LeaderboardUIExecutor", Vosk::UIExecutor)
 public:
  ~LeaderboardUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::bottom; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
