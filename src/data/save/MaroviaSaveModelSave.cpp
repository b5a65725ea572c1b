// The save operations of the save model: one record under one key each, and the records of one
// building or one visitor each.
#include <atomic>
#include <limits>

#include "common/records/ActivityRecords.h"
#include "common/records/MergeRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/CounterRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/PortRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/save/MaroviaSaveModelIo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

// ---- saving ----

size_t MaroviaSaveModel::NewWriteSlot() {
  // Numbers run 0, 1, 2 and on, shared by all models in the process, and the atomic keeps two
  // threads from drawing the same one. Being dense, they suit use as vector indexes, the way Write
  // uses slots in `writes_`.
  static std::atomic<size_t> next{0};
  return next++;
}

void MaroviaSaveModel::SaveProperty() {
  // While this flag is set, changes to the property record stay in memory. The test sits here so
  // that the currency, fuel and level operations, which all save through this method, obey it
  // without a check of their own.
  if (propertyWithoutSettings_) return;
  Write(PropertySaveData::SaveKey, PropertySaveData);
}
// In these saves the name before `::` is looked up as a type and the second argument is the member
// of the same name. Write ignores a null record, so a save asked for before the record is loaded
// does nothing.
void MaroviaSaveModel::SaveUserSettings() { Write(UserSettings::SaveKey, UserSettings); }
void MaroviaSaveModel::SaveLobbyMgrListData() { Write(LobbyMgrListSaveData::SaveKey, LobbyMgrListData); }
void MaroviaSaveModel::SaveBuildingListData() { Write(BuildingListSaveData::SaveKey, BuildingListSaveData); }
void MaroviaSaveModel::SaveShopADDate() { Write(ShopAdData::SaveKey, ShopAdData); }
void MaroviaSaveModel::SaveStatisticalData() { Write(StatisticalSaveData::SaveKey, StatisticalSaveData); }
void MaroviaSaveModel::SaveSailingData() { Write(SailingSaveData::SaveKey, SailingSaveData); }
void MaroviaSaveModel::SaveVisitorIdData() { Write(VisitorIdSaveData::SaveKey, VisitorIdSaveData); }
void MaroviaSaveModel::SaveMissionData() { Write(MissionSaveData::SaveKey, MissionSaveData); }
void MaroviaSaveModel::SaveTutorialData() { Write(TutorialData::SaveKey, TutorialData); }
void MaroviaSaveModel::SaveVisitorEventData() { Write(VisitorEventSaveData::SaveKey, VisitorEventSaveData); }
void MaroviaSaveModel::SaveSettleData() { Write(SettleSaveData::SaveKey, SettleSaveData); }
void MaroviaSaveModel::SaveSolicitingData() { Write(SolicitingSaveData::SaveKey, SolicitingSaveData); }
void MaroviaSaveModel::SaveSpeedUpData() { Write(SpeedUpSaveData::SaveKey, SpeedUpSaveData); }
void MaroviaSaveModel::SaveStoreIAPData() { Write(StoreIAPData::SaveKey, StoreIAPData); }
void MaroviaSaveModel::SaveDIYAdjustData() { Write(DiyAdjustData::SaveKey, diyAdjustData); }
void MaroviaSaveModel::SaveMaroviaSkinData() { Write(MaroviaSkinSaveData::SaveKey, MaroviaSkinSaveData); }
void MaroviaSaveModel::SaveCollectionProgress() { Write(CollectProgressSaveData::SaveKey, CollectProgressSaveData); }
void MaroviaSaveModel::SaveRoleCollectionData() {
  Write(RoleCollectionListSaveData::SaveKey, RoleCollectionListSaveData);
}
// The red marks and the collected rewards are separate records under separate types: this one
// writes PortCollectSaveData, while SavePortCollectedReward writes PortCollectedRewardSaveData.
// Changing one does not save the other.
void MaroviaSaveModel::SavePortCollectRedMark() { Write(PortCollectSaveData::SaveKey, PortCollectSaveData); }
void MaroviaSaveModel::SaveEventCollectRedMark() { Write(EventCollectSaveData::SaveKey, EventCollectSaveData); }
void MaroviaSaveModel::SaveFindGoodsCollectRedMark() {
  Write(FindGoodsCollectSaveData::SaveKey, FindGoodsCollectSaveData);
}
void MaroviaSaveModel::SaveRoleCollectedReward() {
  Write(RoleCollectedRewardSaveData::SaveKey, RoleCollectedRewardSaveData);
}
void MaroviaSaveModel::SaveEventCollectedReward() {
  Write(EventCollectedRewardSaveData::SaveKey, EventCollectedRewardSaveData);
}
void MaroviaSaveModel::SavePortCollectedReward() {
  Write(PortCollectedRewardSaveData::SaveKey, PortCollectedRewardSaveData);
}
void MaroviaSaveModel::SaveFindGoodsCollectedReward() {
  Write(FindGoodsCollectedRewardSaveData::SaveKey, FindGoodsCollectedRewardSaveData);
}
void MaroviaSaveModel::SaveRewardWheelSaveData() { Write(RewardWheelSaveData::SaveKey, RewardWheelSaveData); }
void MaroviaSaveModel::SaveSignDaySaveData() { Write(SignDaySaveData::SaveKey, SignDaySaveData); }
void MaroviaSaveModel::SaveLockRubbishAreaData() { Write(LockRubbishAreaData::SaveKey, LockRubbishAreaData); }
void MaroviaSaveModel::SavePassCardSaveData() { Write(PassCardSaveData::SaveKey, PassCardSaveData); }
void MaroviaSaveModel::SavePortBuildingData() { Write(PortBuildingData::SaveKey, PortBuildingData); }
void MaroviaSaveModel::SaveAdjustUserKeyData() { Write(AdjustUserKeySaveData::SaveKey, AdjustUserKeySaveData); }
void MaroviaSaveModel::SaveGuestLotteryData() { Write(GuestLotterySaveData::SaveKey, GuestLotterySaveData); }
void MaroviaSaveModel::SaveActivityCarouselData() {
  Write(ActivityCarouselSaveData::SaveKey, ActivityCarouselSaveData);
}
void MaroviaSaveModel::SaveLeaderboardData() { Write(LeaderboardSaveData::SaveKey, LeaderboardSaveData); }
void MaroviaSaveModel::SaveJigsawPuzzleSaveData() { Write(JigsawPuzzleSaveData::SaveKey, JigsawPuzzleSaveData); }
// Writes the puzzle match record, despite the different name: the same one that InitActivity reads
// under this key.
void MaroviaSaveModel::SaveMagicCauldronData() { Write(PuzzleMatchData::SaveKey, PuzzleMatchData); }
void MaroviaSaveModel::SaveOpenGridActivityData() { Write(OpenGridActivityData::SaveKey, OpenGridActivityData); }
void MaroviaSaveModel::SaveBuildingMergeData() { Write(BuildingMergeData::SaveKey, BuildingMergeData); }

// ---- records of one entity each ----

std::string MaroviaSaveModel::BuildingDataSaveKey(int32_t bId) { return sys::Format(BuildingSaveData::SaveKeyFormat, bId); }

// A record naming another building, or a kind other than its table row's, is kept aside as an
// unreadable one is.
std::shared_ptr<BuildingSaveData> MaroviaSaveModel::LoadBuildingData(int32_t bId) {
  const std::string key = BuildingDataSaveKey(bId);
  std::shared_ptr<BuildingSaveData> record = Read<BuildingSaveData>(key);
  if (!record) return nullptr;
  // Used as it is, such a record would take another building's place or add one of kind None.
  const BuildingConfig* row = assetsManager_ ? assetsManager_->GetBuildingInfo(bId) : nullptr;
  // Compared with the id asked for, because SaveBuildingData builds its key from the record's own
  // Id. A record under the key of building 5 that says 7 would be saved over building 7's.
  if (record->Id != bId) {
    KeepRecordAside(storageSystem_, key, sys::Format("it names building {0}", record->Id));
    return nullptr;
  }
  // Checked only when the tables have a row for this id; without one there is nothing to compare
  // with, and the record is used as read.
  if (row && record->Type != row->BType) {
    KeepRecordAside(storageSystem_, key, sys::Format("its kind {0} is not the table's {1}",
                                                     static_cast<int32_t>(record->Type), static_cast<int32_t>(row->BType)));
    return nullptr;
  }
  return record;
}

void MaroviaSaveModel::SaveBuildingData(const std::shared_ptr<BuildingSaveData>& bData, bool syncToBuilding) {
  if (!bData) return;
  // With syncToBuilding the building in the scene, if there is one, gets this record before the
  // write, so that the building and storage do not go on from different data.
  if (syncToBuilding) {
    if (Building* building = BuildingManager::I().GetBuilding(bData->Type, bData->Id, true))
      building->SetSaveData(bData, nullptr);
  }
  // Counts requests to save, not successes: it rises before Write, which logs a storage error
  // instead of passing it on.
  ++buildingWrites_;
  Write(BuildingDataSaveKey(bData->Id), bData);
}

void MaroviaSaveModel::SaveBuildingStoreCoin(const std::shared_ptr<BuildingSaveData>& data, int32_t value) {
  if (!data) return;
  // Adds to the coins already stored in the building and does not replace them. The building is
  // then synced and the whole record written.
  data->StoreCoin = data->StoreCoin + BigNum(value);
  SaveBuildingData(data, true);
}

std::string MaroviaSaveModel::BuildingEmployeeDataSaveKey(int32_t bId) {
  return sys::Format(BuildingEmployeeSaveData::SaveKeyFormat, bId);
}

// A staff record naming another building is kept aside: saved again it would land under that
// building's key and replace its staff.
std::shared_ptr<BuildingEmployeeSaveData> MaroviaSaveModel::LoadBuildingEmployeeData(int32_t bId) {
  const std::string key = BuildingEmployeeDataSaveKey(bId);
  std::shared_ptr<BuildingEmployeeSaveData> record = Read<BuildingEmployeeSaveData>(key);
  // A missing or unreadable record is null already and falls through to the return below, so the
  // caller gets null for all three cases.
  if (record && record->BId != bId) {
    KeepRecordAside(storageSystem_, key, sys::Format("it names building {0}", record->BId));
    return nullptr;
  }
  return record;
}

void MaroviaSaveModel::SaveBuildingEmployeeData(const std::shared_ptr<BuildingEmployeeSaveData>& eData) {
  if (!eData) return;
  ++staffWrites_;
  // The key comes from the record's own BId and not from the caller, so that field decides whose
  // staff is replaced.
  Write(BuildingEmployeeDataSaveKey(eData->BId), eData);
}

std::shared_ptr<EmployeeSaveData> MaroviaSaveModel::GetEmployeeSaveData(int32_t bId, int32_t eId) {
  // Goes through the checked load, so a staff record that names another building gives null here
  // too, just as a missing one does.
  auto record = LoadBuildingEmployeeData(bId);
  return record ? record->GetEmployeeData(eId) : nullptr;
}

std::string MaroviaSaveModel::VisitorInfoSaveKey(int32_t id) { return sys::Format(VisitorInfo::SaveKeyFormat, id); }

void MaroviaSaveModel::SaveVisitorInfo(const std::shared_ptr<VisitorInfo>& info) {
  if (!info) return;
  // Keyed by the Id inside the record, which is why LoadVisitorInfo compares that Id with the one
  // asked for.
  Write(VisitorInfoSaveKey(info->Id), info);
}

// A record naming another visitor is kept aside as an unreadable one is.
std::shared_ptr<VisitorInfo> MaroviaSaveModel::LoadVisitorInfo(int32_t id) {
  const std::string key = VisitorInfoSaveKey(id);
  std::shared_ptr<VisitorInfo> info = Read<VisitorInfo>(key);
  if (!info) return nullptr;
  // Kept aside under the key it was read from, so that key reads as missing from then on and the
  // visitor named inside is left untouched.
  if (info->Id != id) {
    KeepRecordAside(storageSystem_, key, sys::Format("it names visitor {0}", info->Id));
    return nullptr;
  }
  return info;
}

void MaroviaSaveModel::RemoveVisitorInfo(int32_t id, bool removeId) {
  if (storageSystem_) {
    try {
      // A failed delete is logged and not thrown, so the id can still be taken out of the index
      // below.
      Utils::DeleteDataByVer(*storageSystem_, VisitorInfoSaveKey(id));
    } catch (const Vosk::StorageIOException& e) {
      engine::Debug::LogError("Could not delete the record '" + VisitorInfoSaveKey(id) + "': " + e.what());
    }
  }
  // With removeId false the id stays listed in VisitorIdSaveData, and taking it out is left to the
  // caller.
  if (removeId) RemoveVisitorId(id, true);
}

int32_t MaroviaSaveModel::CreateNewVisitorId() {
  constexpr int32_t last = std::numeric_limits<int32_t>::max();
  const auto& live = VisitorManager::I().AllVisitors;
  for (;;) {
    // Wrapping before the increment keeps `++` from overflowing. It matters for a counter that
    // starts at the largest id; one that reaches it in this loop is reset below.
    if (visitorId_ == last) visitorId_ = 0;  // a stored counter at the largest id goes on at 1
    const int32_t id = ++visitorId_;
    // Stored for each candidate, skipped ones included, so the stored counter matches the last
    // number tried. From 7, with 8 live and 9 parked, the loop stores 8, 9 and 10 and returns 10.
    engine::PlayerPrefs::SetInt(VisitorIdKey, id);
    if (visitorId_ == last) visitorId_ = 0;
    // After a wrap, low numbers may still belong to visitors, so a candidate is tested against
    // both the live and the parked ones. A taken one sends the loop on to the next number.
    if (!live.ContainsKey(id) && !IsParkedVisitor(*this, id)) return id;  // ids in use are skipped
  }
}

void MaroviaSaveModel::AddNewVisitorId(int32_t id) {
  // Writes the index only when Add reports true, so an id it turns down causes no save.
  if (VisitorIdSaveData && VisitorIdSaveData->Add(id)) SaveVisitorIdData();
}

void MaroviaSaveModel::RemoveVisitorId(int32_t id, bool save) {
  if (!VisitorIdSaveData) return;
  VisitorIdSaveData->Remove(id);
  // A caller that removes several ids can pass false and save the index once at the end; until
  // then the removal exists in memory only.
  if (save) SaveVisitorIdData();
}

}  // namespace Marovia
