/*
 * Prepares one building in two steps. Init takes services from the scope, gives each operation
 * type a view list and has InitTriggers sort the child triggers into id sets, point lists and
 * merge slots. SetSaveData then ties the building to its saved record and config row, corrects the
 * level, subscribes to floor, decoration and activity events and runs the remaining set-up. Init
 * has to come first: SetSaveData reads the services it stored and shows the merge view it hid.
 */
#include "facilities/core/Building.h"

#include <algorithm>
#include <cmath>

#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "runtime/text/Formatter.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/BuildingManager.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/floor/FloorManager.h"
#include "utility/pathfinding/TilemapSettings.h"
#include "utility/pathfinding/TilemapSettingsModel.h"
#include "game/state/MaroviaManager.h"
#include "utility/button/GlobalClickedUtils.h"
#include "runtime/core/EnumNames.h"
#include "ui/deck/BuildingCollectCoin.h"
#include "ui/deck/MergePropView.h"
#include "people/staff/Cashier.h"
#include "engine/math/Color.h"
#include "activities/carousel/ActivityCarouselManager.h"

namespace Marovia {

// Later calls return at once through _hadInit; a second pass over the triggers would meet its own
// custom ids as duplicates.
void Building::Init() {
  if (_hadInit) return;
  if (thisScope_) {
    saveModel_ = thisScope_->Get<MaroviaSaveModel>(false);
    assetsManager_ = thisScope_->Get<AssetsManager>(false);
    if (auto* model = thisScope_->Get<Utility::TilemapSettingsModel>(false)) {
      if (const auto& settings = model->TilemapSettings()) layerRate_ = settings->LayerRate;
    }
  }
  // A list already present is kept with its views; afterwards each operation type has a key, even
  // if its list is empty.
  for (OperationType type : sys::EnumValues<OperationType>()) {
    if (!ManualOperationViews.ContainsKey(type)) ManualOperationViews.Add(type, {});
  }
  InitTriggers();
  OwnMaterials(gameObject());
  // Hidden until SetSaveData gives the view its building and calls ShowMergePropView.
  if (Marovia::MergePropView* view = MergePropView.Get()) view->gameObject()->SetActive(false);
  Entrance = BuildingUpgradeEntrance::None;
  if (BuildingCollectCoin* bubble = CollectCoinView.Get()) {
    // The tap handler holds a Ref instead of `this`, so a tap that arrives after the building is
    // gone does nothing.
    engine::Ref<Building> self(this);
    bubble->Init([self] {
      if (Building* b = self.Get()) b->OnTapCollectCoinView();
    });
  }
  _hadInit = true;
}

// Stops at the first repeated custom id or merge index and answers false; triggers sorted before
// it stay registered, later ones are not looked at.
bool Building::InitTriggers() {
  for (BITrigger* t : gameObject()->GetComponentsInChildren<BITrigger>(true)) {
    if (!t->CustomId.empty()) {
      if (BITrigger* const* first = CustomIdTriggerDic.Find(t->CustomId)) {
        // Authoring error: the template must not repeat a custom id.
        engine::Debug::LogError("自定义ID重复 已存在: " + _buildingName + " " + (*first)->gameObject()->name() +
                                " CustomId: " + t->CustomId + " " + t->gameObject()->name());
        return false;
      }
      CustomIdTriggerDic.Add(t->CustomId, t);
      // The lock flag decides first: a locked trigger with CanDIY and DefaultDIY set enters
      // LockCustomIds alone, while an unlocked one enters both UnlockCustomIds and DIYCustomIds.
      if (t->IsLock) {
        LockCustomIds.insert(t->CustomId);
      } else if (t->BIType == BuildingItemType::Employee) {
        // Skips the switch below, so this place is not deactivated here; a locked employee place,
        // or one without a custom id, does reach the Employee case and is hidden.
        continue;  // employee places are shown by the staff set-up
      } else {
        UnlockCustomIds.insert(t->CustomId);
        if (t->CanDIY && t->DefaultDIY) DIYCustomIds.insert(t->CustomId);
      }
    }
    // Triggers without a custom id are sorted here too. Each list keeps the order in which the
    // component search returned its points.
    switch (t->BIType) {
      case BuildingItemType::Point:
        switch (t->ArrestPoint) {
          case BuildingItemPoint::CheckPoint: CheckPointTriggers.push_back(t); break;
          case BuildingItemPoint::LineUpPoint: EnterLineUpTriggers.push_back(t); break;
          case BuildingItemPoint::PayLineUpPoint: PayLineUpTriggers.push_back(t); break;
          case BuildingItemPoint::PayLineUpNearestPoint: PayLineUpNearestTriggers.push_back(t); break;
          case BuildingItemPoint::EntrancePoint: EntrancePointTriggers.push_back(t); break;
          case BuildingItemPoint::ConsultPoint: ConsultPointTriggers.push_back(t); break;
          case BuildingItemPoint::ActivityLineUpPoint: ActivityLineUpPointTriggers.push_back(t); break;
        }
        break;
      case BuildingItemType::MergeItem:
        if (MergeItemTriggerDic.ContainsKey(t->MergeItemIndex)) {
          engine::Debug::LogError(sys::Format("MergeItemTriggerDic 下标重复 已存在: MergeItemIndex: {0} {1}",
                                              t->MergeItemIndex, t->gameObject()->name()));
          return false;
        }
        MergeItemTriggerDic.Add(t->MergeItemIndex, t);
        break;
      case BuildingItemType::Employee:
        t->gameObject()->SetActive(false);
        break;
      default:
        break;
    }
  }
  return true;
}

// Data and bId follow each non-null record, but the set-up below runs only while Config is null,
// so handing over a new record later does not subscribe or build twice. A null record clears Data
// and leaves bId as it was.
void Building::SetSaveData(std::shared_ptr<BuildingSaveData> saveData, std::function<void()> initJPSCb) {
  Data = std::move(saveData);
  if (!Data) return;
  bId = Data->Id;
  if (Config) return;
  BuildingManager& bm = BuildingManager::I();
  Config = bm.GetBuildingInfo(bId);
  UpgradeConfig = assetsManager_ ? assetsManager_->GetBuildingUpgradeConfig(Data->Type) : nullptr;
  if (Config) {
    // With 5 levels a saved 7 becomes 5 and a saved 0 becomes 1. An empty table gives an upper
    // bound of max(0, 1) = 1, because std::clamp requires the upper bound not to be below the
    // lower.
    const auto levels = static_cast<int32_t>(Config->LvInfos.size());
    // Only an edited file holds a level below 1 or above the table.
    int32_t level = std::clamp(Data->Level, 1, std::max(levels, 1));
    // Written back only when the clamp changed something, and before HandleTriggersByLevel runs.
    if (level != Data->Level) {
      Data->Level = level;
      if (saveModel_) saveModel_->SaveBuildingData(Data, false);
    }
  }
  FloorManager::ListenFloorChange(this);
  {
    engine::Ref<Building> self(this);
    MaroviaManager::I().ListenDIYModeChanged({this, "OnDiyModeChanged"}, [self](DIYMode mode) {
      if (Building* b = self.Get()) b->OnDiyModeChanged(mode);
    });
    if (auto* activities = thisScope_ ? thisScope_->Get<ActivityCarouselManager>(false) : nullptr) {
      activities->ListenActivityChanged({this, "OnActivityChanged"}, [self] {
        if (Building* b = self.Get()) b->OnActivityChanged();
      });
    }
  }
  _buildingName = Config ? bm.GetBuildingPrefabName(*Config) : gameObject()->name();
  SetUpRedDotDIYItemData();
  HandleTriggersByLevel(false, false);
  // The optional callback runs after the triggers were handled for the level and before SetUp and
  // InitEmployee.
  if (initJPSCb) initJPSCb();
  SetUp();
  InitEmployee();
  RefreshCollectCoin(false);
  ChangeBuildingColor(engine::Color{1, 1, 1, 1});
  if (Marovia::MergePropView* view = MergePropView.Get()) {
    view->Init(this);
    ShowMergePropView();
  }
}

}  // namespace Marovia
