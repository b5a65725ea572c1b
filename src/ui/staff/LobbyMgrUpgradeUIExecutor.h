#pragma once
// The lobby-manager upgrade pop-up's executor, on the centre layer from the synchronous panel
// templates (folder LobbyMgr). Show([ServiceCenterBase* desk, LobbyMgrSaveData* record]). The back
// key closes it unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class LobbyMgrUpgradeUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(LobbyMgrUpgradeUIExecutor, "Marovia.LobbyMgrUpgradeUIExecutor", Vosk::UIExecutor)
 public:
  LobbyMgrUpgradeUIExecutor();
  ~LobbyMgrUpgradeUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
