/*
 * Puts buildings on the decks, either from their saved records or as new ones. RecoverBuilding
 * walks the saved ids, parks those whose deck or content is not ready and hands the rest one by
 * one to RecoverSingleBuilding. CreateBuilding makes a fresh record and gets its object from
 * GetBuildingObj, which reuses a cached object where it can. Both paths suspend while a template
 * loads, so both look the building up before and again after the load. Ids that recovery could not
 * restore go into _unrecoveredBIds, which CreateBuilding reads so that the kept record is not
 * replaced.
 */
#include "facilities/core/BuildingManager.h"
#include "common/audio/AudioCommon.h"
#include "data/services/MainPanelMsg.h"
#include "facilities/core/BuildingManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/i18n/I18n.h"
#include "framework/scope/Send.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/Building.h"
#include "framework/scope/ILifeScope.h"
#include "common/time/TimeSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/Template.h"
#include "framework/ui/UIExecutor.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/floor/FloorManager.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "runtime/text/Formatter.h"
#include "ui/building/BuildingOptionView.h"
#include "runtime/core/EnumNames.h"
#include "runtime/math/Math.h"
#include "common/audio/AudioManager.h"
#include "data/records/VisitorRecords.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"
#include "data/profile/UserManager.h"

namespace Marovia {

engine::Task<void> BuildingManager::RecoverBuilding(engine::Transform*) {
  if (scope_.Gone("RecoverBuilding")) co_return;
  // The ids are copied out before any building is recovered: the loop below suspends, and
  // CreateBuilding can add to the saved lists in the meantime, which must not disturb a running
  // iteration.
  std::vector<int32_t> ids;
  if (saveModel_ && saveModel_->BuildingListSaveData) {
    for (const auto& [type, list] : saveModel_->BuildingListSaveData->AllBuildingDic)
      ids.insert(ids.end(), list.begin(), list.end());
  }
  // With no save model the list is empty, so the body can use saveModel_ without a check of its
  // own.
  for (int32_t id : ids) {
    std::shared_ptr<BuildingSaveData> record = saveModel_->LoadBuildingData(id);
    const BuildingConfig* row = GetBuildingInfo(id);
    // A default building on a deck that is still locked is parked even if the deck object is
    // there. One that is not default goes on to the next test, which looks at the loaded deck and
    // its content only.
    if (row && row->isDefault && !FloorManager::IsFloorUnlock(row->Floor)) {
      ParkBuilding(row->Floor, id);
      continue;
    }
    // A deck that is not loaded, or whose content pack is missing, takes its buildings back when
    // it loads; the records stay as they are.
    if (row && (!FloorTransform(row->Floor) ||
                (assetsManager_ && !assetsManager_->ContentPresent(assetsManager_->QueryAssetDeliveryTypeByBId(id))))) {
      ParkBuilding(row->Floor, id);
      continue;
    }
    // A missing row or record is passed on as it is: the callee logs it and notes the id. Waiting
    // here means one building is finished before the next one starts.
    co_await RecoverSingleBuilding(row, record);
  }
  // Run once after the loop, so the refresh sees all the buildings that were recovered instead of
  // being repeated for each.
  RefreshUseWaterAndElectric();
}

// Restores one building from its record. The steps depend on order: register, set up, settle an
// expired upgrade, attach the record, settle an expired build, then show the content. A failure
// before registration leaves the record untouched and adds the id to _unrecoveredBIds.
engine::Task<void> BuildingManager::RecoverSingleBuilding(const BuildingConfig* buildConfig,
                                                          std::shared_ptr<BuildingSaveData> buildingData) {
  if (!buildConfig || !buildingData) {
    // The id comes from whichever of the two is present, and is 0 when both are missing.
    const int32_t id = buildConfig ? buildConfig->Id : (buildingData ? buildingData->Id : 0);
    engine::Debug::LogError(sys::Format("Building {0} has no {1}: skipped, its saved data kept", id,
                                        buildConfig ? "readable record" : "table row"));
    _unrecoveredBIds.insert(id);
    co_return;
  }
  const int32_t id = buildingData->Id;
  if (GetBuilding(buildingData->Type, id, true)) co_return;  // already placed
  // The buffs are worked out from the table row again, before the record is attached to the
  // building and before OilMax is read from them further down.
  buildingData->RefreshBuff(buildConfig);
  const std::string name = GetBuildingPrefabName(*buildConfig);
  engine::Ref<engine::Template> prefab;
  if (assetsManager_) prefab = co_await assetsManager_->GetBuildingPrefab(name);
  engine::GameObject* obj =
      prefab.Get() ? engine::Instantiate(prefab.Get(), body_ ? body_->transform() : nullptr) : nullptr;
  Building* building = obj ? obj->GetComponent<Building>() : nullptr;
  if (!building) {
    engine::Debug::LogError(sys::Format("Building {0}: no template \"{1}\" with a building: skipped, its saved data kept",
                                        id, name));
    // The template was instantiated but carries no Building component, so the object would
    // otherwise stay under the body with nothing managing it.
    if (obj) engine::Component::Destroy(obj);
    _unrecoveredBIds.insert(id);
    co_return;
  }
  if (GetBuilding(buildingData->Type, id, true)) {  // placed by another caller during the load
    engine::Component::Destroy(obj);
    co_return;
  }
  obj->SetName(name);
  // Nothing suspends between the lookup above and this line, so no other coroutine on the same
  // thread can register the same id in between.
  RegisterBuilding(building, buildingData->Type, id);
  obj->SetActive(true);
  if (!building->ThisScope()) building->SetLifeScope(scope_.Get());  // outside the game scope's own type
  building->Init();
  // An upgrade whose time ran out is applied at load. With -5 seconds left it is handled here;
  // with exactly 0 it is not, and the record stays among those given to AddUpdateBuilding below.
  // The build test further down uses <= 0, so a build with 0 seconds left is finished at once.
  if (buildingData->IsUpgrading() && buildingData->UpgradeTs().TotalSeconds() < 0) {
    HandleUpgradeBuildData(BuildingUpgradeEntrance::None, buildingData);
    if (saveModel_) saveModel_->SaveBuildingData(buildingData, false);
  }
  const int32_t floor = buildConfig->Floor;
  if (engine::Transform* floorT = FloorTransform(floor)) building->transform()->SetParent(floorT, true);
  DeckJPSUtility* jps = jps_;
  // The callback gets copies of the floor and position and a Ref that it tests, so it does not
  // count on the building still being there when it is called.
  engine::Ref<Building> self(building);
  const engine::Vector3 pos = GetBuildingPos(id);
  building->SetSaveData(buildingData, [jps, self, floor, pos] {
    if (jps && self) jps->AddChildren(floor, self->transform(), pos);
  });
  if (buildingData->CompleteBuild) {
    // Staff rows hired by default that the table gained since the record was made.
    building->UnlockDefaultEmployee();
    AddFloorCompleteBuildCount(floor);
  } else if (buildingData->IsBuilding() && buildingData->BuildTs().TotalSeconds() <= 0) {
    HandleCompleteBuildData(building);
    building->UnlockDefaultEmployee();
  }
  // Asked again after the branches above because they may have changed the record. Only a building
  // with work still in progress needs to be updated.
  if (buildingData->IsBuilding() || buildingData->IsUpgrading()) AddUpdateBuilding(building);
  // Players who started before 1.2.2 keep the fuel tank of an engine room they already have.
  if (buildingData->Type == MaroviaCommon::BuildingType::LH_DynamicRoom && saveModel_ && saveModel_->PropertySaveData) {
    auto* user = scope_ ? scope_->Get<UserManager>(false) : nullptr;
    const int32_t oilMax = buildingData->Buff().OilMax;
    // The saved value is written only if it differs from the buff, so an engine room that already
    // matches causes no save.
    if (saveModel_->PropertySaveData->MaxOil != oilMax && user && user->FirstVersionLowThan("1.2.2")) {
      saveModel_->PropertySaveData->MaxOil = oilMax;
      saveModel_->SaveProperty();
    }
  }
  // CheckBuildState reads CompleteBuild from the attached record, so it has to follow SetSaveData
  // and the completion steps.
  building->CheckBuildState();
  if (buildConfig->Tag == BuildingTag::ServiceCounter) AddServiceCenter(floor, building);
  if (saveModel_) saveModel_->InitBuildingMergeData(id);
}

// Gives back a building that is parented, positioned and initialised but not yet registered; that
// part is left to the caller. The result is null if the deck, the template or its Building
// component is missing. buildConfig must not be null.
engine::Task<Building*> BuildingManager::GetBuildingObj(const BuildingConfig* buildConfig) {
  const std::string name = GetBuildingPrefabName(*buildConfig);
  engine::Transform* floorT = FloorTransform(buildConfig->Floor);
  if (engine::Ref<Building>* kept = _cacheBuildingDic.Find(name)) {
    // The Ref is copied before Remove, since kept points into the dictionary entry that is about
    // to go. Taking the entry out also keeps two callers from getting the same object.
    engine::Ref<Building> cached = *kept;
    _cacheBuildingDic.Remove(name);
    if (cached && floorT) {
      cached->gameObject()->SetActive(true);
      cached->transform()->SetParent(floorT, false);
      cached->transform()->SetLocalPosition(GetBuildingPos(buildConfig->Id));
      co_return cached.Get();  // set up when it was first made
    }
  }
  engine::Ref<engine::Template> prefab;
  if (assetsManager_) prefab = co_await assetsManager_->GetBuildingPrefab(name);
  if (!prefab.Get() || !floorT) co_return nullptr;
  engine::GameObject* obj = engine::Instantiate(prefab.Get(), floorT);
  Building* building = obj ? obj->GetComponent<Building>() : nullptr;
  if (!building) {
    if (obj) engine::Component::Destroy(obj);
    co_return nullptr;
  }
  obj->SetName(name);
  building->transform()->SetLocalPosition(GetBuildingPos(buildConfig->Id));
  // Only a newly made object gets its scope and Init here, the scope first; a cached one has
  // returned above and must not be set up twice.
  if (!building->ThisScope()) building->SetLifeScope(scope_.Get());
  building->Init();
  co_return building;
}

// Returns true only if the building was placed. With isDefault it is complete at once, without
// timer, focus or sound; otherwise it starts as a building site with the row's build time. A false
// result leaves the saves as they were.
engine::Task<bool> BuildingManager::CreateBuilding(BuildingUpgradeEntrance entrance, B buildingType, int32_t bId,
                                                   bool isDefault) {
  if (scope_.Gone("CreateBuilding")) co_return false;
  // A building kept back at recovery keeps its record: a new one would reset it.
  if (GetBuilding(buildingType, bId, true) || _unrecoveredBIds.count(bId)) co_return false;
  const BuildingConfig* row = GetBuildingInfo(bId);
  if (!row) {
    engine::Debug::LogError(sys::Format("Building {0} has no table row: not placed", bId));
    co_return false;
  }
  Building* building = co_await GetBuildingObj(row);
  if (!building) {
    engine::Debug::LogError(sys::Format("Building {0}: no template or deck to place it on: not placed", bId));
    co_return false;
  }
  if (GetBuilding(buildingType, bId, true)) {  // placed by another caller during the load
    // The object just obtained is surplus, because the id was registered while this call was
    // suspended. No record exists yet, so there is nothing else to undo.
    engine::Component::Destroy(building->gameObject());
    co_return false;
  }
  building->Entrance = entrance;
  const int32_t floor = row->Floor;
  const engine::Vector3 pos = GetBuildingPos(bId);
  auto record = std::make_shared<BuildingSaveData>(bId, buildingType);
  RegisterBuilding(building, buildingType, bId);
  BuildingOptionView* view = body_ ? body_->GetBuildingOptionView(bId) : nullptr;
  if (isDefault) {
    record->CompleteBuild = true;
    record->RefreshBuff(row);
    if (view) view->ShowPlaceholder(false);
    AddFloorCompleteBuildCount(floor);
    if (row->Tag == BuildingTag::ServiceCounter) AddServiceCenter(floor, building);
  } else {
    record->BuildingState = BuildingState::Building;
    // The build time counts from the current local time; recovery later compares what is left of
    // it with zero.
    record->SetBuildDT(TimeSystem::GetLocalTime(), row->BuildTime());
  }
  if (jps_) {
    jps_->AddChildren(floor, building->transform(), pos);
    // A default building is added to the grid but not baked here: UnlockBuildingsAsync creates
    // many in a row and bakes the floor once at the end. Another caller that passes isDefault has
    // to bake for itself.
    if (!isDefault) jps_->Bake(floor);
  }
  if (saveModel_) {
    saveModel_->SaveBuildingData(record, true);
    if (saveModel_->BuildingListSaveData) {
      saveModel_->BuildingListSaveData->AddBuilding(*record);
      saveModel_->SaveBuildingListData();
    }
  } else {
    // Without a save model the record lives only on the building and nothing is written.
    building->SetSaveData(record, nullptr);
  }
  if (view) view->Refresh();
  if (!isDefault) {
    AddUpdateBuilding(building);
    if (view) view->Focus(nullptr);
    AudioManager::PlayOnce(AudioCommon::Create_Building);
    Send(mainUI_, MainPanelMsg::RefreshMission);
  }
  building->CheckBuildState();
  RefreshUseWaterAndElectric();
  co_return true;
}

}  // namespace Marovia
