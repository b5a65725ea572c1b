#pragma once
// Placeholders of the game scope: Executors of the HUD, the reward presentation and the common panels.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UIPanel.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

// The ship level-up panel: a panel executor already, so that the automatic pop-up queue can
// hold it; the panel's content comes with the HUD.
class LevelUpdatePanel : public Vosk::UIPanel {
  SYS_TYPE(LevelUpdatePanel, "Marovia.LevelUpdatePanel", Vosk::UIPanel)
 public:
  ~LevelUpdatePanel() override;
};

class LevelUpdateUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(LevelUpdateUIExecutor, "Marovia.LevelUpdateUIExecutor", Vosk::UIExecutor)
 public:
  ~LevelUpdateUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
};

class MaroviaSkinUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MaroviaSkinUIExecutor, "Marovia.MaroviaSkinUIExecutor", PendingPanelExecutor)
  ~MaroviaSkinUIExecutor() override;
};

class MaintainSmokePanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(MaintainSmokePanelExecutor, "Marovia.MaintainSmokePanelExecutor", PendingPanelExecutor)
  ~MaintainSmokePanelExecutor() override;
};

class UnLockNewSystemPanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(UnLockNewSystemPanelExecutor, "Marovia.UnLockNewSystemPanelExecutor", PendingPanelExecutor)
  ~UnLockNewSystemPanelExecutor() override;
};

class MergeAutoExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeAutoExecutor, "Marovia.MergeAutoExecutor", PendingPanelExecutor)
  ~MergeAutoExecutor() override;
};

}  // namespace Marovia
