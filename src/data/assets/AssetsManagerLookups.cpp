// Queries over the loaded tables. Each answers in one fixed style: a default when the key has no
// row, a required key (std::out_of_range naming the table and key), or the table's own container.
#include <algorithm>
#include <stdexcept>

#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"
#include "engine/random/Random.h"

namespace Marovia {

namespace {

template <class K, class T>
const T* RowOf(const ConfigDic<K, T>& dic, const K& key) {
  const ConfigRow<T>* found = dic.Find(key);
  return found ? found->get() : nullptr;
}

template <class K, class T>
const T& RequiredRow(const ConfigDic<K, T>& dic, const K& key, const char* table) {
  const T* row = RowOf(dic, key);
  if (!row) {
    throw std::out_of_range(std::string("Config table \"") + table + "\" has no row " + config::KeyText(key));
  }
  return *row;
}

constexpr int32_t kDefaultBehaviorTime = 4;

}  // namespace

// ---- single rows -------------------------------------------------------------------------------

const BuildingConfig* AssetsManager::GetBuildingInfo(int32_t bId) const { return RowOf(BuildingInfoDic, bId); }
const BuildingUpgradeConfig* AssetsManager::GetBuildingUpgradeConfig(mc::BuildingType bType) const {
  return RowOf(_buildingUpgradeDic, bType);
}
const EmployeeConfig* AssetsManager::GetEmployeeConfig(int32_t bId) const { return RowOf(EmployeeConfigDic, bId); }
const EventControlDetail* AssetsManager::GetEventControlDetail(SailingEventType eType) const {
  const EventControlDetail* const* found = _eventControlDetailDic.Find(eType);
  return found ? *found : nullptr;
}
const PortData* AssetsManager::GetPortData(PortType Id) const { return RowOf(_portDataDic, Id); }
const PortCollectionConfig* AssetsManager::GetPortCollectionConfig(PortType portType) const {
  return RowOf(_portCollectionConfigDic, portType);
}
const EventCollectionConfig* AssetsManager::GetEventCollectionConfig(int32_t eventType) const {
  return RowOf(_eventCollectionConfigDic, eventType);
}
const EventCollectionConfig* AssetsManager::GetEventCollectionConfig(SailingEventType eventType) const {
  return RowOf(_eventTypeCollectionConfigDic, eventType);
}
const FindGoodsCollectionConfig* AssetsManager::GetFindGoodsCollectionConfig(int32_t eventType) const {
  return RowOf(FindGoodsCollectionConfigDic, eventType);
}
const RoleCollectionConfig* AssetsManager::GetRoleCollectionConfig(mc::RoleType roleType) const {
  return RowOf(_roleCollectionConfigDic, roleType);
}
const MaroviaSkinConfig* AssetsManager::GetSkinConfig(mc::MaroviaSkinType type) const {
  return RowOf(_maroviaSkinConfigDic, type);
}
const MaroviaLvInfo* AssetsManager::GetMaroviaLvInfo(int32_t lv) const { return RowOf(_maroviaLvInfoDic, lv); }
const MissionConfig* AssetsManager::GetMissionConfig(int32_t mId) const { return RowOf(MissionConfigDic, mId); }
const ChapteRewardConfig* AssetsManager::GetChapteRewardConfigDic(int32_t Id) const {
  return RowOf(_chapteRewardConfigDic, Id);
}
const TaskDailyRewardConfig* AssetsManager::GetTaskDailyRewardConfig(int32_t Id) const {
  return RowOf(_dailyRewardConfigsDic, Id);
}
const sys::HashSet<int32_t>* AssetsManager::GetChapterIdToTaskIdDic(int32_t chapterId) const {
  return ChapterIdToTaskIdDic.Find(chapterId);
}
const ma::LeaderboardRankRewardConfig* AssetsManager::GetLeaderboardRankRewardConfig(int32_t round) const {
  return RowOf(_leaderboardRankRewardDic, round);
}

const AccumulatedSolicitation* AssetsManager::GetCurAccumulatedSolicitationConfig(int32_t index) const {
  if (index < 0) throw std::out_of_range("GetCurAccumulatedSolicitationConfig: negative index " + std::to_string(index));
  if (static_cast<size_t>(index) >= _accumulatedSolicitations.size()) return nullptr;
  return _accumulatedSolicitations[static_cast<size_t>(index)].get();
}

const VisitorConfig& AssetsManager::GetVisitorConfig(mc::RoleType rType) const {
  return RequiredRow(_visitorConfigDic, rType, "VisitorConfig");
}
const EmployeeUpgradeConfig& AssetsManager::GetEmployeeUpgradeConfig(int32_t eId) const {
  return RequiredRow(_employeeUpgradeConfigDic, eId, "EmployeeUpgrade");
}
const MergeEventConfig& AssetsManager::GetMergeEventConfig(int32_t bId) const {
  return RequiredRow(_mergeEventConfigDic, bId, "MergeEventConfig");
}
const DIYItemInfo& AssetsManager::GetDIYItemInfo(mc::BuildingType bType, const std::string& diyName) const {
  const auto* slots = _diyItemInfoDic.Find(bType);
  if (!slots) {
    throw std::out_of_range("Config table \"DIYItemConfig\" has no building kind " + config::KeyText(bType));
  }
  return RequiredRow(*slots, diyName, "DIYItemConfig");
}

// ---- values ------------------------------------------------------------------------------------

int32_t AssetsManager::GetBehaviorTime(int32_t id) const {
  const BehaviorTimeInfo* row = RowOf(_behaviorTimeInfoDic, id);
  if (!row) return kDefaultBehaviorTime;
  if (row->Value.empty()) {
    config::ReportTable("AnimationConfig", "row " + std::to_string(id) + " has no value; 4 s is used");
    return kDefaultBehaviorTime;
  }
  if (row->Value.size() == 1) return row->Value[0];
  return engine::Random::Range(row->Value[0], row->Value[1] + 1);
}

int32_t AssetsManager::GetFirstBehaviorTime(int32_t id) const {
  const BehaviorTimeInfo* row = RowOf(_behaviorTimeInfoDic, id);
  if (!row) return kDefaultBehaviorTime;
  if (row->Value.empty()) {
    config::ReportTable("AnimationConfig", "row " + std::to_string(id) + " has no value; 4 s is used");
    return kDefaultBehaviorTime;
  }
  return row->Value[0];
}

int32_t AssetsManager::GetBuildingLvLimitConfig(int32_t bId) const {
  const BuildingOrderConfig* row = RowOf(_buildingLvLimitConfigDic, bId);
  return row ? row->LevelLimit : 1;
}

int32_t AssetsManager::GetBuildingCount(mc::BuildingType bType) const {
  const int32_t* n = _buildingCountDic.Find(bType);
  return n ? *n : 0;
}

int32_t AssetsManager::GetFloorBuildingTotal(int32_t floor) const {
  const int32_t* n = _floorBuildingTotalDic.Find(floor);
  return n ? *n : 0;
}

int32_t AssetsManager::GetBuildingOfflineRevenue(mc::BuildingType bType, int32_t lv) const {
  const auto* levels = _offlineRevenueDic.Find(bType);
  if (!levels) return 0;
  const int32_t* earning = levels->Find(lv);
  return earning ? *earning : 0;
}

int32_t AssetsManager::GetRoleLevel(mc::RoleType roleType) const {
  const RoleCollectionConfig* row = RowOf(_roleCollectionConfigDic, roleType);
  return row ? row->Level : 0;
}

int32_t AssetsManager::GetMaroviaLvExpDemand(int32_t lv) const {
  const MaroviaLvInfo* row = RowOf(_maroviaLvInfoDic, lv);
  return row ? row->ExpDemand : -1;
}

bool AssetsManager::IsMaxMaroviaLv(int32_t lv) const { return GetMaroviaLvExpDemand(lv) == -1; }

int32_t AssetsManager::GetMaroviaLvGradeReward(int32_t lv) const {
  const MaroviaLvInfo* row = RowOf(_maroviaLvInfoDic, lv);
  return row ? row->BasicReward : 0;
}

const ConfigList<GoodsConfig>* AssetsManager::GetGoodsConfigs(mc::GoodsType type) const {
  return _goodsConfig.Find(type);
}

int32_t AssetsManager::GetRecruitConfigLimitNumber(RecruitPoolID poolID) const {
  return RequiredRow(_recruitConfigDic, poolID, "RecruitData").limitationNumber;
}

const RecruitConfigUpgrade& AssetsManager::GetRecruitConfigUpgrade(RecruitPoolID poolID, int32_t time) const {
  const RecruitConfig& pool = RequiredRow(_recruitConfigDic, poolID, "RecruitData");
  if (pool.Upgrade.empty()) {
    throw std::out_of_range("Config table \"RecruitData\": pool " + config::KeyText(poolID) + " has no step");
  }
  int32_t last = static_cast<int32_t>(pool.Upgrade.size()) - 1;
  return pool.Upgrade[static_cast<size_t>(std::clamp(time, 0, last))];
}

int32_t AssetsManager::GetBuildingManagerEID(int32_t bId) const {
  const EmployeeConfig* row = RowOf(EmployeeConfigDic, bId);
  if (!row) return 0;
  for (const auto& e : row->Employees) {
    if (e.EType == EmployeeType::Manager) return e.EId;
  }
  return 0;
}

int32_t AssetsManager::GetPropMax(mc::ActivityId activityId) const {
  const ActivityPropConfig* row = RowOf(ActivityPropConfigDic, activityId);
  return row ? row->PropMax : 0;
}

std::string AssetsManager::ReadAIName(int32_t nameId) const {
  const ma::LeaderboardAINameConfig* row = RowOf(AINameDic, nameId);
  return row ? row->Name : std::string();
}

const ChristmasCampConfig& AssetsManager::GetChristmasCampConfig(int32_t round) const {
  // Six camps repeat; the remainder keeps the sign of round - 1, as integer division does.
  int32_t key = (round - 1) % 6 + 1;
  if (const ChristmasCampConfig* row = RowOf(_christmasCampConfigDic, key)) return *row;
  return RequiredRow(_christmasCampConfigDic, 1, "ChristmasCamp");
}

bool AssetsManager::IsDailyMission(int32_t mId) const { return DailyMissionConfigDic.ContainsKey(mId); }

std::string AssetsManager::GetPortName(PortType Id) const {
  if (Id == PortType::None) return "PortName_des_tips";
  return RequiredRow(_portDataDic, Id, "PortData").NameKey;
}

std::string AssetsManager::GetRolePortName(PortType Id) const {
  if (Id == PortType::None) return "PortName_500000";
  return RequiredRow(_portDataDic, Id, "PortData").NameKey;
}

// ---- lists -------------------------------------------------------------------------------------

std::vector<mc::RoleType> AssetsManager::GetRoleTypesInPort(PortType portType) const {
  const std::vector<mc::RoleType>* roles = _roleAppearInPortDic.Find(portType);
  if (!roles) {
    throw std::out_of_range("Config table \"RoleCollectionData\" has no role of port " + config::KeyText(portType));
  }
  return *roles;
}

std::vector<mc::RoleType> AssetsManager::GetRoleTypesInPortBySoliciting(PortType strat, PortType end) const {
  std::vector<mc::RoleType> roles = GetRoleTypesInPort(strat);
  std::vector<mc::RoleType> second = GetRoleTypesInPort(end);
  std::vector<mc::RoleType> everyPort = GetRoleTypesInPort(PortType::None);
  roles.insert(roles.end(), second.begin(), second.end());
  roles.insert(roles.end(), everyPort.begin(), everyPort.end());
  return roles;
}

ConfigList<MissionConfig> AssetsManager::GetMissionConfigsWithNotComplete(int32_t /*level*/) const {
  return _missionWithOutCompleted;
}

}  // namespace Marovia
