// Queries over the loaded tables. Each answers in one fixed style: a default when the key has no
// row, a required key (std::out_of_range naming the table and key), or the table's own container.
#include <algorithm>
#include <stdexcept>

#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/ConfigTableReader.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/MergeTables.h"
#include "data/assets/MissionTables.h"
#include "data/assets/SeasonalTables.h"
#include "data/assets/ShopTables.h"
#include "engine/random/Random.h"

namespace Marovia {

namespace {

// Returns null for a missing key. The pointer is borrowed from the table that holds the row, so
// callers should not keep it across a reload of that table.
template <class K, class T>
const T* RowOf(const ConfigDic<K, T>& dic, const K& key) {
  const ConfigRow<T>* found = dic.Find(key);
  return found ? found->get() : nullptr;
}

// For keys that the caller takes to be present. The exception names the table and the key, so a
// gap in the data can be found from the message alone.
template <class K, class T>
const T& RequiredRow(const ConfigDic<K, T>& dic, const K& key, const char* table) {
  const T* row = RowOf(dic, key);
  if (!row) {
    throw std::out_of_range(std::string("Config table \"") + table + "\" has no row " + config::KeyText(key));
  }
  return *row;
}

// In seconds; used when a behaviour has no row or its row has no value. The messages below spell
// the number out, so change them with it.
constexpr int32_t kDefaultBehaviorTime = 4;

}  // namespace

// ---- single rows -------------------------------------------------------------------------------

const BuildingConfig* AssetsManager::GetBuildingInfo(int32_t bId) const { return RowOf(BuiltIn().BuildingInfoDic, bId); }
const BuildingUpgradeConfig* AssetsManager::GetBuildingUpgradeConfig(mc::BuildingType bType) const {
  return RowOf(General()._buildingUpgradeDic, bType);
}
const EmployeeConfig* AssetsManager::GetEmployeeConfig(int32_t bId) const { return RowOf(General().EmployeeConfigDic, bId); }
// This dictionary stores plain pointers instead of shared rows, so the lookup is written out here
// and does not go through RowOf.
const EventControlDetail* AssetsManager::GetEventControlDetail(SailingEventType eType) const {
  const EventControlDetail* const* found = Collections()._eventControlDetailDic.Find(eType);
  return found ? *found : nullptr;
}
const PortData* AssetsManager::GetPortData(PortType Id) const { return RowOf(Collections()._portDataDic, Id); }
const PortCollectionConfig* AssetsManager::GetPortCollectionConfig(PortType portType) const {
  return RowOf(Collections()._portCollectionConfigDic, portType);
}
const EventCollectionConfig* AssetsManager::GetEventCollectionConfig(int32_t eventType) const {
  return RowOf(Collections()._eventCollectionConfigDic, eventType);
}
// Not a conversion of the integer overload above: the two read separate dictionaries, one keyed by
// number and one by SailingEventType. The type of the argument decides which one is searched.
const EventCollectionConfig* AssetsManager::GetEventCollectionConfig(SailingEventType eventType) const {
  return RowOf(Collections()._eventTypeCollectionConfigDic, eventType);
}
const FindGoodsCollectionConfig* AssetsManager::GetFindGoodsCollectionConfig(int32_t eventType) const {
  return RowOf(Collections().FindGoodsCollectionConfigDic, eventType);
}
const RoleCollectionConfig* AssetsManager::GetRoleCollectionConfig(mc::RoleType roleType) const {
  return RowOf(Collections()._roleCollectionConfigDic, roleType);
}
const MaroviaSkinConfig* AssetsManager::GetSkinConfig(mc::MaroviaSkinType type) const {
  return RowOf(Collections()._maroviaSkinConfigDic, type);
}
const MaroviaLvInfo* AssetsManager::GetMaroviaLvInfo(int32_t lv) const { return RowOf(General()._maroviaLvInfoDic, lv); }
const MissionConfig* AssetsManager::GetMissionConfig(int32_t mId) const { return RowOf(Missions().MissionConfigDic, mId); }
const ChapteRewardConfig* AssetsManager::GetChapteRewardConfigDic(int32_t Id) const {
  return RowOf(Missions()._chapteRewardConfigDic, Id);
}
const TaskDailyRewardConfig* AssetsManager::GetTaskDailyRewardConfig(int32_t Id) const {
  return RowOf(Missions()._dailyRewardConfigsDic, Id);
}
// Hands out the table's own set, or null when the chapter has none. Nothing is copied.
const sys::HashSet<int32_t>* AssetsManager::GetChapterIdToTaskIdDic(int32_t chapterId) const {
  return Missions().ChapterIdToTaskIdDic.Find(chapterId);
}
const ma::LeaderboardRankRewardConfig* AssetsManager::GetLeaderboardRankRewardConfig(int32_t round) const {
  return RowOf(Activities()._leaderboardRankRewardDic, round);
}

// Treats the two ends differently. With three rows, index 2 gives the last one, index 3 gives null
// to say that there are no more, and -1 throws as a caller's error.
const AccumulatedSolicitation* AssetsManager::GetCurAccumulatedSolicitationConfig(int32_t index) const {
  if (index < 0) throw std::out_of_range("GetCurAccumulatedSolicitationConfig: negative index " + std::to_string(index));
  // The cast relies on the check above: a negative index would turn into a huge unsigned number
  // and pass for the end of the list.
  if (static_cast<size_t>(index) >= General()._accumulatedSolicitations.size()) return nullptr;
  return General()._accumulatedSolicitations[static_cast<size_t>(index)].get();
}

const VisitorConfig& AssetsManager::GetVisitorConfig(mc::RoleType rType) const {
  return RequiredRow(BuiltIn()._visitorConfigDic, rType, "VisitorConfig");
}
const EmployeeUpgradeConfig& AssetsManager::GetEmployeeUpgradeConfig(int32_t eId) const {
  return RequiredRow(BuiltIn()._employeeUpgradeConfigDic, eId, "EmployeeUpgrade");
}
const MergeEventConfig& AssetsManager::GetMergeEventConfig(int32_t bId) const {
  return RequiredRow(Merge()._mergeEventConfigDic, bId, "MergeEventConfig");
}
// Looks up in two steps, the building kind and then the item name within it. Each step throws its
// own message, so an unknown kind can be told from an unknown name.
const DIYItemInfo& AssetsManager::GetDIYItemInfo(mc::BuildingType bType, const std::string& diyName) const {
  const auto* slots = Collections()._diyItemInfoDic.Find(bType);
  if (!slots) {
    throw std::out_of_range("Config table \"DIYItemConfig\" has no building kind " + config::KeyText(bType));
  }
  return RequiredRow(*slots, diyName, "DIYItemConfig");
}

// ---- values ------------------------------------------------------------------------------------

int32_t AssetsManager::GetBehaviorTime(int32_t id) const {
  // A missing row gives the default silently, while a row without values is also reported, since
  // that is a gap in the table itself.
  const BehaviorTimeInfo* row = RowOf(General()._behaviorTimeInfoDic, id);
  if (!row) return kDefaultBehaviorTime;
  if (row->Value.empty()) {
    config::ReportTable("AnimationConfig", "row " + std::to_string(id) + " has no value; 4 s is used");
    return kDefaultBehaviorTime;
  }
  // One value is a fixed time. With two or more, the first two are the bounds of a random draw and
  // later ones are ignored, so the result can differ from call to call.
  if (row->Value.size() == 1) return row->Value[0];
  return engine::Random::Range(row->Value[0], row->Value[1] + 1);
}

// The repeatable counterpart of GetBehaviorTime: it takes the first value and never draws. For a
// row with the values 3 and 8 it gives 3 each time. The defaults are the same.
int32_t AssetsManager::GetFirstBehaviorTime(int32_t id) const {
  const BehaviorTimeInfo* row = RowOf(General()._behaviorTimeInfoDic, id);
  if (!row) return kDefaultBehaviorTime;
  if (row->Value.empty()) {
    config::ReportTable("AnimationConfig", "row " + std::to_string(id) + " has no value; 4 s is used");
    return kDefaultBehaviorTime;
  }
  return row->Value[0];
}

// A building without a row has the limit 1, not 0.
int32_t AssetsManager::GetBuildingLvLimitConfig(int32_t bId) const {
  const BuildingOrderConfig* row = RowOf(BuiltIn()._buildingLvLimitConfigDic, bId);
  return row ? row->LevelLimit : 1;
}

// Counts the rows of this kind in the building table, as gathered by ParseBuildingConfig; it says
// nothing about what the player has built. A kind without rows gives 0.
int32_t AssetsManager::GetBuildingCount(mc::BuildingType bType) const {
  const int32_t* n = BuiltIn()._buildingCountDic.Find(bType);
  return n ? *n : 0;
}

int32_t AssetsManager::GetFloorBuildingTotal(int32_t floor) const {
  const int32_t* n = BuiltIn()._floorBuildingTotalDic.Find(floor);
  return n ? *n : 0;
}

// The table is nested, kind first and then level. Zero is returned when either is missing, so a
// result of 0 does not tell an unknown kind from a level without earnings.
int32_t AssetsManager::GetBuildingOfflineRevenue(mc::BuildingType bType, int32_t lv) const {
  const auto* levels = General()._offlineRevenueDic.Find(bType);
  if (!levels) return 0;
  const int32_t* earning = levels->Find(lv);
  return earning ? *earning : 0;
}

int32_t AssetsManager::GetRoleLevel(mc::RoleType roleType) const {
  const RoleCollectionConfig* row = RowOf(Collections()._roleCollectionConfigDic, roleType);
  return row ? row->Level : 0;
}

// A level without a row gives -1, which IsMaxMaroviaLv reads as the end of the levels. Keep the
// two in step if the marker changes.
int32_t AssetsManager::GetMaroviaLvExpDemand(int32_t lv) const {
  const MaroviaLvInfo* row = RowOf(General()._maroviaLvInfoDic, lv);
  return row ? row->ExpDemand : -1;
}

// True for a level that has no row, and for one whose row itself holds -1. If the rows end at 30
// and row 30 holds a positive demand, 30 is not the maximum by this test but 31 is. A level below
// the first row also gives true.
bool AssetsManager::IsMaxMaroviaLv(int32_t lv) const { return GetMaroviaLvExpDemand(lv) == -1; }

int32_t AssetsManager::GetMaroviaLvGradeReward(int32_t lv) const {
  const MaroviaLvInfo* row = RowOf(General()._maroviaLvInfoDic, lv);
  return row ? row->BasicReward : 0;
}

// Null when the shop has no goods of this type; otherwise the table's own list.
const ConfigList<GoodsConfig>* AssetsManager::GetGoodsConfigs(mc::GoodsType type) const {
  return Shop()._goodsConfig.Find(type);
}

int32_t AssetsManager::GetRecruitConfigLimitNumber(RecruitPoolID poolID) const {
  return RequiredRow(General()._recruitConfigDic, poolID, "RecruitData").limitationNumber;
}

// Picks the pool's step for the given count and stays on the last step once the count has passed
// it. With three steps, a time of 0 gives the first, 2 the third, 5 still the third, and -1 the
// first.
const RecruitConfigUpgrade& AssetsManager::GetRecruitConfigUpgrade(RecruitPoolID poolID, int32_t time) const {
  const RecruitConfig& pool = RequiredRow(General()._recruitConfigDic, poolID, "RecruitData");
  // Has to come before the clamp: with no steps the upper bound would be -1, below the lower bound
  // 0, which std::clamp does not allow.
  if (pool.Upgrade.empty()) {
    throw std::out_of_range("Config table \"RecruitData\": pool " + config::KeyText(poolID) + " has no step");
  }
  int32_t last = static_cast<int32_t>(pool.Upgrade.size()) - 1;
  return pool.Upgrade[static_cast<size_t>(std::clamp(time, 0, last))];
}

// Gives the EId of the first employee of type Manager in the building's row. Zero stands for both
// a missing row and a row without a manager, so callers have to treat 0 as nobody.
int32_t AssetsManager::GetBuildingManagerEID(int32_t bId) const {
  const EmployeeConfig* row = RowOf(General().EmployeeConfigDic, bId);
  if (!row) return 0;
  for (const auto& e : row->Employees) {
    if (e.EType == EmployeeType::Manager) return e.EId;
  }
  return 0;
}

int32_t AssetsManager::GetPropMax(mc::ActivityId activityId) const {
  const ActivityPropConfig* row = RowOf(Activities().ActivityPropConfigDic, activityId);
  return row ? row->PropMax : 0;
}

// An unknown id gives an empty string, so the caller can supply a name of its own.
std::string AssetsManager::ReadAIName(int32_t nameId) const {
  const ma::LeaderboardAINameConfig* row = RowOf(Activities().AINameDic, nameId);
  return row ? row->Name : std::string();
}

// Maps a round to one of the camps 1 to 6: round 6 gives key 6, round 7 gives 6 % 6 + 1 = 1 and
// round 8 gives 2. Round 0 gives -1 % 6 + 1 = 0, for which the fallback below uses row 1 unless
// the table has a row 0.
const ChristmasCampConfig& AssetsManager::GetChristmasCampConfig(int32_t round) const {
  // Six camps repeat; the remainder keeps the sign of round - 1, as integer division does.
  int32_t key = (round - 1) % 6 + 1;
  if (const ChristmasCampConfig* row = RowOf(Seasonal()._christmasCampConfigDic, key)) return *row;
  // Row 1 stands in for a missing camp, so the table must hold it; without it the call throws.
  return RequiredRow(Seasonal()._christmasCampConfigDic, 1, "ChristmasCamp");
}

bool AssetsManager::IsDailyMission(int32_t mId) const { return Missions().DailyMissionConfigDic.ContainsKey(mId); }

// Returns a text key, not the text to show. None is answered before the lookup, so it needs no row
// in the port table; another port without a row throws.
std::string AssetsManager::GetPortName(PortType Id) const {
  if (Id == PortType::None) return "PortName_des_tips";
  return RequiredRow(Collections()._portDataDic, Id, "PortData").NameKey;
}

// Differs from GetPortName only in the key given for None.
std::string AssetsManager::GetRolePortName(PortType Id) const {
  if (Id == PortType::None) return "PortName_500000";
  return RequiredRow(Collections()._portDataDic, Id, "PortData").NameKey;
}

// ---- lists -------------------------------------------------------------------------------------

std::vector<mc::RoleType> AssetsManager::GetRoleTypesInPort(PortType portType) const {
  const std::vector<mc::RoleType>* roles = Collections()._roleAppearInPortDic.Find(portType);
  if (!roles) {
    throw std::out_of_range("Config table \"RoleCollectionData\" has no role of port " + config::KeyText(portType));
  }
  // The caller gets a copy, so it can add to the list, as GetRoleTypesInPortBySoliciting does,
  // without changing the table.
  return *roles;
}

// Joins the roles of the first port, those of the second and those listed under PortType::None, in
// that order. Repeats are kept, so with the same port given twice its roles appear twice. All
// three entries must exist, because GetRoleTypesInPort throws for a port without roles.
std::vector<mc::RoleType> AssetsManager::GetRoleTypesInPortBySoliciting(PortType strat, PortType end) const {
  std::vector<mc::RoleType> roles = GetRoleTypesInPort(strat);
  std::vector<mc::RoleType> second = GetRoleTypesInPort(end);
  std::vector<mc::RoleType> everyPort = GetRoleTypesInPort(PortType::None);
  roles.insert(roles.end(), second.begin(), second.end());
  roles.insert(roles.end(), everyPort.begin(), everyPort.end());
  return roles;
}

// The level plays no part in the answer. The list is returned by value, so adding or removing
// entries in it leaves the table's list as it was.
ConfigList<MissionConfig> AssetsManager::GetMissionConfigsWithNotComplete(int32_t /*level*/) const {
  return Missions()._missionWithOutCompleted;
}

// This getter and the ones below return references to the tables' own containers. They cost no
// copy but show whatever a later load puts there, so copy what has to stay fixed.
const std::vector<mc::RoleType>& AssetsManager::GetRoleCollectionList() const {
  return Collections()._roleCollectionList;
}
const std::vector<mc::RoleType>& AssetsManager::GetFourStarRoleCollectionList() const {
  return Collections()._fourStarRoleCollectionList;
}
const ConfigDic<int32_t, MaroviaLvInfo>& AssetsManager::GetMaroviaLvInfos() const { return General()._maroviaLvInfoDic; }
const ConfigDic<PortType, PortData>& AssetsManager::GetPortDic() const { return Collections()._portDataDic; }
const ConfigDic<int32_t, ChapteRewardConfig>& AssetsManager::GetChapteRewardConfigDic() const {
  return Missions()._chapteRewardConfigDic;
}
const sys::Dictionary<int32_t, ConfigList<MissionConfig>>& AssetsManager::DailyChapterIdToTaskDic() const {
  return Missions()._dailyChapterIdToTaskDic;
}
const ConfigDic<int32_t, FloorUnlocking>& AssetsManager::GetFloorUnlockings() const { return General()._floorUnlockings; }

}  // namespace Marovia
