#pragma once
// The HUD's column of activity entry buttons and the rotation's clock. One pooled button per
// entry of the rotation record (groups by id, entries in list order, the merge game never); once a
// second of frame time, while the game is load-ready, the buttons of entries in preview or open are
// refreshed, the groups whose shown entry reached a boundary are handed to the rotation, and the
// race's online time is counted. The rotation record is saved every tenth tick, the race record
// every tenth counted second.
#include <cstdint>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/services/SaveModelNeighbours.h"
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

class ActivityEntryItem;

class MainPanelManager : public PendingExecutor, public virtual Vosk::IUpdate, public IActivityEntries {
  SYS_TYPE(MainPanelManager, "Marovia.MainPanelManager", PendingExecutor, Vosk::IUpdate)
  MainPanelManager();
  ~MainPanelManager() override;
 public:
  static constexpr float RefreshInterval = 1.0f;
  static constexpr int32_t SaveEveryTicks = 10;
  // A button's object is this prefix and its activity's name ("activityEntry_GridBasedGame").
  static constexpr const char* EntryButtonPrefix = "activityEntry_";
  // Seasonal buttons that share the column, kept after the entry buttons in this order.
  static constexpr const char* SeasonalButtonNames[] = {"HalloweenBtn", "ChristmasEntryBtn", "TimePassCardBtn"};

  void Update(float deltaTime) override;
  // Refreshes the prop count badge of the first button of an activity.
  void RefreshActivityEntryPropNum(MaroviaCommon::ActivityId activityId) override;
  virtual void RefreshAllActivityEntryPropNum();
  // Hands every saved group to the rotation, with the launch flag.
  virtual void RefreshGroupsActivity(bool isRestart);
  // The HUD calls it on every focus change: preferences (unless storage stopped), the trusted
  // clock and the rotation record are saved.
  virtual void SyncSaveData();
  // Keeps the container and the button template, runs the launch refresh and first opening, and
  // builds the buttons.
  virtual void SetUpEntryItem(engine::RectTransform* container, engine::GameObject* entryTemplate);
  // Rebuilds every button from the rotation record.
  virtual void InitEntryItems();
  virtual void RefreshEntryItems();
  engine::Ref<engine::RectTransform> entryContainer;
  engine::Ref<engine::GameObject> entryTemplate;
  // Shown while the container holds an entry button or any other (seasonal) button.
  virtual void ShowActivityEntryItemCon();
  // Where flying activity items land: the first entry button of the activity; null when it has
  // none.
  virtual engine::Transform* ActivityEntryBtnTrans(MaroviaCommon::ActivityId activityId);
  // The buttons in use, in display order.
  const std::vector<engine::Ref<ActivityEntryItem>>& EntryItems() const { return _items; }

 private:
  ActivityEntryItem* TakeItem();
  void UpdateActivityOpenRemainingTime(float deltaTime);
  void LeaderboardOnlineTime();
  void ReorderContainer();
  std::vector<engine::Ref<ActivityEntryItem>> _items;
  std::vector<engine::Ref<ActivityEntryItem>> _pool;
  std::vector<int32_t> _activityChangedGroupIds;
  float _activityEntryTimer = 0.0f;
  int32_t _activityEntryUpdateCount = 0;
  int32_t _leaderboardOnlineUpdateCount = 0;
};

}  // namespace Marovia
