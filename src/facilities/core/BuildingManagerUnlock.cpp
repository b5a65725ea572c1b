/*
 * Places the buildings a floor has in the table but not yet in the save, all of them as complete
 * default buildings. UnlockBuildings starts the work as a task on the body and returns at once;
 * UnlockBuildingsAsync creates the buildings one after another, clears the locked areas they stand
 * in, bakes the floor and tells the main panel.
 */
#include "facilities/core/BuildingManager.h"
#include "data/services/MainPanelMsg.h"
#include "facilities/core/BuildingManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/assets/BuiltInTables.h"
#include "framework/scope/Send.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/Building.h"
#include "engine/core/GameObject.h"
#include "framework/ui/UIExecutor.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/floor/MaroviaFloor.h"
#include "data/records/FeatureRecords.h"
#include "ui/deck/LockAreaView.h"
#include "runtime/core/EnumNames.h"
#include "runtime/math/Math.h"
#include "common/audio/AudioManager.h"
#include "data/records/VisitorRecords.h"
#include "voyage/sailing/SailingManager.h"
#include "data/profile/UserManager.h"

namespace Marovia {

void BuildingManager::UnlockBuildings(int32_t floorId) {
  if (scope_.Gone("UnlockBuildings")) return;
  if (body_) (void)body_->tasks().Run(UnlockBuildingsAsync(floorId));
}

engine::Task<void> BuildingManager::UnlockBuildingsAsync(int32_t floorId) {
  if (!body_ || !assetsManager_ || !saveModel_) co_return;
  engine::Ref<MaroviaFloor>* floorRef = body_->GetFloorDic().Find(floorId);
  if (!floorRef || !floorRef->Get()) co_return;
  std::vector<const BuildingConfig*> rows;
  // The rows are gathered before the first suspension. Those whose content is not present are left
  // out and get no record here.
  for (const auto& [id, row] : assetsManager_->BuiltIn().BuildingInfoDic) {
    if (row && row->Floor == floorId && assetsManager_->ContentPresent(assetsManager_->QueryAssetDeliveryTypeByBId(id)))
      rows.push_back(row.get());
  }
  std::vector<int32_t> areas;
  for (const BuildingConfig* row : rows) {
    // Buildings with a record are skipped, so a repeated call only fills the gaps and does not
    // reset progress.
    if (saveModel_->LoadBuildingData(row->Id)) continue;
    co_await CreateBuilding(BuildingUpgradeEntrance::None, row->BType, row->Id, true);
    const bool open = saveModel_->LockRubbishAreaData && saveModel_->LockRubbishAreaData->IsAreaUnlock(row->ShadowID);
    // Each locked area is noted once: two new buildings with the same ShadowID lead to one clear,
    // not two.
    if (!open && std::find(areas.begin(), areas.end(), row->ShadowID) == areas.end()) areas.push_back(row->ShadowID);
  }
  // The floor is looked up again because the loop above suspends, and the earlier pointer into the
  // dictionary may no longer hold.
  floorRef = body_->GetFloorDic().Find(floorId);
  MaroviaFloor* floor = floorRef ? floorRef->Get() : nullptr;
  for (int32_t area : areas) {
    engine::Ref<LockAreaView>* view = floor ? floor->LockAreaViews.Find(area) : nullptr;
    if (view && view->Get()) (*view)->OnClearBtnClick();
  }
  // One bake covers all the new buildings, as CreateBuilding leaves it out for default ones.
  if (jps_) jps_->Bake(floorId);
  if (mainUI_) {
    Send(mainUI_, MainPanelMsg::RefreshCapacity);
    Send(mainUI_, MainPanelMsg::CompleteBuild);
  }
}

}  // namespace Marovia
