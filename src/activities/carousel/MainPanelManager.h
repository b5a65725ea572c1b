#pragma once
// Activity entry buttons of the HUD. No button exists yet, so a refresh changes nothing.
#include "common/enums/GameEnums.h"
#include "framework/scope/LoopInterfaces.h"
#include "game/scope/PendingServices.h"

namespace Marovia {

class MainPanelManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(MainPanelManager, "Marovia.MainPanelManager", PendingExecutor, Vosk::IUpdate)
  ~MainPanelManager() override;
 public:
  void Update(float) override {}
  // Refreshes the prop count badge of one activity's entry button.
  virtual void RefreshActivityEntryPropNum(MaroviaCommon::ActivityId activityId);
};

}  // namespace Marovia
