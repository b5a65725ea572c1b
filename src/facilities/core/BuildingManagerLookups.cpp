/*
 * Keeps the two-level registry of buildings, type first and then id, and answers questions about
 * it for the rest of the manager. Buildings come in through RegisterBuilding, and the lookups
 * either filter on the saved CompleteBuild flag or return unfinished buildings too when
 * ignoreBuilding is true. Config rows come from assetsManager_ and lists of ids from saveModel_;
 * when either is missing, the lookups here give null or empty results. The rest derives figures
 * from the same data: resident income, prop entries, finished buildings per floor, and water and
 * electricity totals.
 */
#include "data/records/BuildingKinds.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/BuildingManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/Building.h"
#include "engine/core/GameObject.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "runtime/math/Math.h"
#include "data/records/VisitorRecords.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Marovia {

// The product is worked out in float and rounded down, so a part of a coin is dropped. A
// coefficient of 1.5, a housing income of 7 and a charging time of 50 give 525 / 60 = 8.75, which
// becomes 8.
BigNum BuildingManager::GetResidentInCome(const VisitorConfig& vConfig, const BuildingConfig& bConfig) {
  const float x = bConfig.ResidentCoefficient * static_cast<float>(vConfig.HousingIncome) *
                  static_cast<float>(bConfig.ChargingTime()) / 60.0f;
  return BigNum(std::floor(static_cast<double>(x)), 0);
}

namespace {
// The empty check must come first, because PropEntryIndex answers 0 for an empty list and that
// index would be out of range here.
ActivityPropInfo PropEntry(const std::vector<ActivityPropInfo>& infos, int32_t completeCount) {
  if (infos.empty()) return {};
  std::vector<int32_t> starts;
  starts.reserve(infos.size());
  for (const auto& i : infos) starts.push_back(i.Start);
  return infos[BuildingManager::PropEntryIndex(starts, completeCount)];
}
}  // namespace

ActivityPropInfo BuildingManager::GetActivityPropCount(MaroviaCommon::ActivityId activityId,
                                                       int32_t completeCount) const {
  if (!assetsManager_) return {};
  const auto* row = assetsManager_->Activities().ActivityPropConfigDic.Find(activityId);
  // Find yields a pointer to the stored entry, and that entry can itself be null, so both are
  // tested before Infos is read.
  return row && *row ? PropEntry((*row)->Infos, completeCount) : ActivityPropInfo{};
}

ActivityPropInfo BuildingManager::GetBuildingPropCount(const BuildingSaveData& bData) const {
  if (!assetsManager_) return {};
  // A building without a merge event row has no target.
  const auto* row = assetsManager_->Merge()._mergeEventConfigDic.Find(bData.Id);
  return row && *row ? PropEntry((*row)->Infos, bData.MergeCompleteCount) : ActivityPropInfo{};
}

const BuildingConfig* BuildingManager::GetBuildingInfo(int32_t bId) const {
  return assetsManager_ ? assetsManager_->GetBuildingInfo(bId) : nullptr;
}

// --- Registry and lookups ---

void BuildingManager::RegisterBuilding(Building* building, B type, int32_t id) {
  // The first registration of a type and id pair wins; a later one with the same pair is ignored
  // and does not replace the stored pointer.
  if (!_allBuilding.ContainsKey(type)) _allBuilding.Add(type, {});
  auto& inner = _allBuilding[type];
  if (!inner.ContainsKey(id)) inner.Add(id, building);
}

Building* BuildingManager::GetBuilding(B type, int32_t id, bool ignoreBuilding) const {
  const auto* inner = _allBuilding.Find(type);
  if (!inner) return nullptr;
  Building* const* b = inner->Find(id);
  if (!b || !*b) return nullptr;
  // Without ignoreBuilding, a building that has no save data counts as unfinished and is not
  // returned.
  if (!ignoreBuilding && !((*b)->Data && (*b)->Data->CompleteBuild)) return nullptr;
  return *b;
}

// The config row supplies the type that the registry needs, so an id without a row gives null even
// if a building was registered under it.
Building* BuildingManager::GetBuilding(int32_t bId, bool ignoreBuilding) const {
  const BuildingConfig* row = GetBuildingInfo(bId);
  return row ? GetBuilding(row->BType, row->Id, ignoreBuilding) : nullptr;
}

// Returns the first entry the registry yields for the type, finished or not, so it suits types
// where it does not matter which building is meant.
Building* BuildingManager::GetBuildingByType(B bType) const {
  const auto* inner = _allBuilding.Find(bType);
  if (!inner) return nullptr;
  for (const auto& [id, b] : *inner) return b;
  return nullptr;
}

bool BuildingManager::IsCompleted(const Building* building) { return building->Data && building->Data->CompleteBuild; }

std::vector<Building*> BuildingManager::GetAllBuildings(bool ignoreBuilding) const {
  std::vector<Building*> out;
  ForEachBuilding(ignoreBuilding, [&out](Building* b) { out.push_back(b); });
  return out;
}

void BuildingManager::UpdateText() {
  for (Building* b : GetAllBuildings(true)) b->UpdateText();
}

std::vector<int32_t> BuildingManager::QueryBuildingIds(B type) const {
  if (!saveModel_ || !saveModel_->BuildingListSaveData) return {};
  const auto* ids = saveModel_->BuildingListSaveData->AllBuildingDic.Find(type);
  return ids ? *ids : std::vector<int32_t>{};
}

// The order follows the saved id list, not the registry, and saved ids with no matching building
// are skipped.
std::vector<Building*> BuildingManager::GetBuildings(B type, bool ignoreBuilding) const {
  std::vector<Building*> out;
  for (int32_t id : QueryBuildingIds(type)) {
    if (Building* b = GetBuilding(type, id, ignoreBuilding)) out.push_back(b);
  }
  return out;
}

std::vector<Building*> BuildingManager::GetGuestRoomsByFloorId(int32_t floorId) const {
  std::vector<Building*> out;
  for (Building* b : GetAllGuestRooms())
    if (b->Config && b->Config->Floor == floorId && b->Config->Tag == BuildingTag::GuestRoom) out.push_back(b);
  return out;
}

Building* BuildingManager::GetServiceCenter(int32_t floorId) const {
  Building* const* desk = AllServiceCenterDic.Find(floorId);
  return desk ? *desk : nullptr;
}

std::vector<Building*> BuildingManager::GetAllGuestRooms() const {
  std::vector<Building*> out;
  for (B type : BuildingKinds::GuestRoomTypes()) {
    if (const auto* inner = _allBuilding.Find(type)) {
      for (const auto& [id, b] : *inner) {
        if (b->Data && b->Data->CompleteBuild) out.push_back(b);
      }
    }
  }
  return out;
}

void BuildingManager::AddFloorCompleteBuildCount(int32_t floor) {
  if (!_floorCompleteBuildDic.ContainsKey(floor)) _floorCompleteBuildDic.Add(floor, 0);
  _floorCompleteBuildDic[floor] += 1;
}

int32_t BuildingManager::GetFloorCompleteBuildCount(int32_t floor) const {
  const int32_t* n = _floorCompleteBuildDic.Find(floor);
  return n ? *n : 0;
}

// The totals are rebuilt from zero on every call, so repeated calls do not add up. Data is used
// unchecked, which relies on the filter for finished buildings having required it.
void BuildingManager::RefreshUseWaterAndElectric() {
  UseWater = 0;
  UseElectric = 0;
  for (Building* b : GetAllBuildings(false)) {
    b->Data->RefreshWaterAndElectric(GetBuildingInfo(b->Data->Id));
    UseWater += b->Data->UseWater();
    UseElectric += b->Data->UseElectric();
  }
}

// Finds the last entry whose start is at most completeCount + 1, so starts must ascend. With
// starts 1, 5, 10, a count of 3 reaches 4 and gives index 0, while a count of 4 reaches 5 and
// gives index 1. If no start is reached the answer is 0.
size_t BuildingManager::PropEntryIndex(const std::vector<int32_t>& starts, int32_t completeCount) {
  // Widened to 64 bits so that adding one to the largest int32_t does not overflow.
  const int64_t reached = static_cast<int64_t>(completeCount) + 1;
  for (size_t i = starts.size(); i-- > 0;) {
    if (starts[i] <= reached) return i;
  }
  return 0;
}

// --- Timers ---

}  // namespace Marovia
