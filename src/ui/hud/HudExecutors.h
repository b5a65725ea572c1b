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

class EmptyUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(EmptyUIExecutor, "Marovia.EmptyUIExecutor", PendingPanelExecutor)
  ~EmptyUIExecutor() override;
};

// The scene-transition curtain: until it has a panel, the actions it is given (covered, finished)
// run at once, so what waits for them still happens.
class CutSenceExecutor : public PendingPanelExecutor {
  SYS_TYPE(CutSenceExecutor, "Marovia.CutSenceExecutor", PendingPanelExecutor)
 public:
  ~CutSenceExecutor() override;
  void Show(const sys::Args& args = {}) override;
};

class MaroviaSkinUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MaroviaSkinUIExecutor, "Marovia.MaroviaSkinUIExecutor", PendingPanelExecutor)
  ~MaroviaSkinUIExecutor() override;
};

class MaintainSmokePanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(MaintainSmokePanelExecutor, "Marovia.MaintainSmokePanelExecutor", PendingPanelExecutor)
  ~MaintainSmokePanelExecutor() override;
};

class ClearAllDataExecutor : public PendingPanelExecutor {
  SYS_TYPE(ClearAllDataExecutor, "Marovia.ClearAllDataExecutor", PendingPanelExecutor)
  ~ClearAllDataExecutor() override;
};

class UnLockNewSystemPanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(UnLockNewSystemPanelExecutor, "Marovia.UnLockNewSystemPanelExecutor", PendingPanelExecutor)
  ~UnLockNewSystemPanelExecutor() override;
};

class GPDownloadUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(GPDownloadUIExecutor, "Marovia.GPDownloadUIExecutor", PendingPanelExecutor)
  ~GPDownloadUIExecutor() override;
};

class GameQuitUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(GameQuitUIExecutor, "Marovia.GameQuitUIExecutor", PendingPanelExecutor)
  ~GameQuitUIExecutor() override;
};

class RestartPanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(RestartPanelExecutor, "Marovia.RestartPanelExecutor", PendingPanelExecutor)
  ~RestartPanelExecutor() override;
};

class NetworkLoadingPanelExecutor : public PendingPanelExecutor {
  SYS_TYPE(NetworkLoadingPanelExecutor, "Marovia.NetworkLoadingPanelExecutor", PendingPanelExecutor)
  ~NetworkLoadingPanelExecutor() override;
};

class MergeAutoExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeAutoExecutor, "Marovia.MergeAutoExecutor", PendingPanelExecutor)
  ~MergeAutoExecutor() override;
};

class NetworkErrorUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(NetworkErrorUIExecutor, "Marovia.NetworkErrorUIExecutor", PendingPanelExecutor)
  ~NetworkErrorUIExecutor() override;
};

}  // namespace Marovia
