#pragma once
// The HUD's activity cards: one pooled card per group of the rotation record, refreshed once a
// second of frame time while the game is load-ready (only cards in preview or open change).
#include <vector>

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

class ActivityEntryItem;

class MainPanelManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(MainPanelManager, "Marovia.MainPanelManager", PendingExecutor, Vosk::IUpdate)
  MainPanelManager();
  ~MainPanelManager() override;
 public:
  static constexpr float RefreshInterval = 1.0f;

  void Update(float deltaTime) override;
  // Refreshes the prop count badge of one activity's entry button.
  virtual void RefreshActivityEntryPropNum(MaroviaCommon::ActivityId activityId);
  virtual void RefreshAllActivityEntryPropNum();
  // Rebuilds the entry buttons.
  virtual void RefreshGroupsActivity(bool isRestart);
  // Writes the activity entries' pending state; the HUD calls it on every focus change. The
  // entries hold no state of their own, so nothing is written.
  virtual void SyncSaveData();
  // Keeps the container and the card template, and lays out the cards of the rotation record.
  virtual void SetUpEntryItem(engine::RectTransform* container, engine::GameObject* entryTemplate);
  // Takes one card from the pool for each group's current activity (closed ones get none).
  virtual void InitEntryItems();
  engine::Ref<engine::RectTransform> entryContainer;
  engine::Ref<engine::GameObject> entryTemplate;
  // Shows the entry container only while it holds active cards.
  virtual void ShowActivityEntryItemCon();
  // Where flying activity items land: the first entry button of the activity; null when it has
  // none.
  virtual engine::Transform* ActivityEntryBtnTrans(MaroviaCommon::ActivityId activityId);
  // The cards in use, in group order.
  const std::vector<engine::Ref<ActivityEntryItem>>& EntryItems() const { return _items; }

 private:
  ActivityEntryItem* TakeItem();
  std::vector<engine::Ref<ActivityEntryItem>> _items;
  std::vector<engine::Ref<ActivityEntryItem>> _pool;
  float _refreshTimer = 0.0f;
};

}  // namespace Marovia
