// The building manager's side of decoration mode: hiding the in-scene views, the depths of
// decorated and previewed buildings, previews of buildings not yet built and granted variants.
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"

namespace Marovia {

// The flag is inverted for the views: true passes false to the three Show calls and so hides them,
// and false shows them again. Entering and leaving therefore have to come in pairs.
void BuildingManager::EnterDIYMode(bool isEnter) {
  if (scope_.Gone("EnterDIYMode")) return;
  for (Building* b : GetAllBuildings(false)) {
    b->ShowCollectCoinView(!isEnter);
    b->ShowAllOperationViews(!isEnter);
    b->ShowEmployeeWorkProgressCon(!isEnter);
  }
}

void BuildingManager::NotiAllBuildingContinueToRun() {
  for (Building* b : GetAllBuildings(true)) b->FsmContinueToRun();
}

void BuildingManager::SetDIYBuildingZ(Building* building, bool enter) {
  if (!building) return;
  engine::Transform* t = building->transform();
  engine::Vector3 p = t->position();
  // Only z changes; x and y stay as they are now. On leaving, z is read again from GetBuildingPos
  // and not from a value kept at entry, so entering twice in a row does not lose the normal depth.
  p.z = enter ? DIYBuildingZ : GetBuildingPos(building->bId).z;
  t->SetPosition(p);
}

void BuildingManager::EnterUpgradePreview(Building* building) {
  if (!building) return;
  SetDIYBuildingZ(building, true);
  building->EnterUpgradePreview();
}

void BuildingManager::ExitUpgradePreview(Building* building) {
  if (!building) return;
  SetDIYBuildingZ(building, false);
  building->ExitUpgradePreview();
}

engine::Task<Building*> BuildingManager::GetBuildingDIYPreviewObj(int32_t bId) {
  const BuildingConfig* row = GetBuildingInfo(bId);
  // An unknown id and a building object that could not be had both end in null, so the awaiting
  // caller has to test the result.
  if (!row) co_return nullptr;
  Building* building = co_await GetBuildingObj(row);
  if (!building) co_return nullptr;
  SetDIYBuildingZ(building, true);
  building->BuildingPreview();
  co_return building;
}

void BuildingManager::CacheBuildingObj(Building* building, int32_t bId) {
  const BuildingConfig* row = GetBuildingInfo(bId);
  if (!building || !row) return;
  const std::string name = GetBuildingPrefabName(*row);
  // The key is the prefab name, not the id, so two ids that resolve to the same prefab share one
  // entry. The first building wins; a later one is neither moved under tmpCon_ nor switched off.
  if (_cacheBuildingDic.ContainsKey(name)) return;
  if (tmpCon_) building->transform()->SetParent(tmpCon_.Get(), false);
  building->gameObject()->SetActive(false);
  _cacheBuildingDic.Add(name, engine::Ref<Building>(building));
}

void BuildingManager::PresentedDiyItem(int32_t bId, const std::string& customId, int32_t order) {
  Building* building = GetBuilding(bId, true);
  // With no building, or one without Data, the grant is parked in the building list's save data
  // and written at once.
  if (!building || !building->Data) {
    if (saveModel_ && saveModel_->BuildingListSaveData) {
      saveModel_->BuildingListSaveData->AddDiyCacheData(bId, customId, order);
      saveModel_->SaveBuildingListData();
    }
    return;
  }
  if (building->DidItemUnlocked(customId)) {
    building->ChangeDIYItem(customId, order, true);
    return;
  }
  // For an item not yet unlocked the order id is just recorded and saved; ChangeDIYItem is not
  // called, so this path asks for no change of what is displayed.
  building->Data->DIYItemAddOrderId(customId, order);
  building->SaveData();
}

}  // namespace Marovia
