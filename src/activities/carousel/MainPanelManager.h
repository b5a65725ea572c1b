#pragma once
// Activity entry buttons of the HUD. No button exists yet, so a refresh changes nothing.
#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace engine {
class GameObject;
class Transform;
}

namespace Marovia {

using Vosk::PendingExecutor;

class MainPanelManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(MainPanelManager, "Marovia.MainPanelManager", PendingExecutor, Vosk::IUpdate)
  ~MainPanelManager() override;
 public:
  void Update(float) override {}
  // Refreshes the prop count badge of one activity's entry button.
  virtual void RefreshActivityEntryPropNum(MaroviaCommon::ActivityId activityId);
  virtual void RefreshAllActivityEntryPropNum();
  // Rebuilds the entry buttons.
  virtual void RefreshGroupsActivity(bool isRestart);
  // Writes the activity entries' pending state; the HUD calls it on every focus change. Counted
  // until the activity entries exist.
  virtual void SyncSaveData() { ++saveSyncs; }
  int32_t saveSyncs = 0;
  // Builds the HUD's activity entry buttons in `container` from `entryTemplate`; no activity
  // runs yet, so the container is kept and stays empty.
  virtual void SetUpEntryItem(engine::RectTransform* container, engine::GameObject* entryTemplate);
  engine::Ref<engine::RectTransform> entryContainer;
  int32_t entrySetUps = 0;
  // Shows the entry container only while it holds entries.
  virtual void ShowActivityEntryItemCon();
  // Where flying activity items land: the first entry button of the activity; null while it has
  // none (so far always).
  virtual engine::Transform* ActivityEntryBtnTrans(MaroviaCommon::ActivityId activityId);
};

}  // namespace Marovia
