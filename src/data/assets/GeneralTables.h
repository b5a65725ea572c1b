/*
 * Holds rows in dictionaries keyed by id or enum, and in lists where there is no key. Most rows
 * are shared pointers to const, so a reader can keep a row alive beyond its table but cannot
 * change it through that pointer. The structure only stores: it does no loading, checking or
 * locking itself.
 */
#pragma once
// The tables of the ship, its buildings, staff, rewards, recruiting, ports and the level
// (AssetsManagerTables*.cpp fill them). Read through `AssetsManager::General()`. Its many
// containers are built and torn down out of line (GeneralTables.cpp, GeneralTablesDestructor.cpp),
// each compiled once.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/records/ConfigRows.h"
#include "data/assets/ConfigContainers.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/KeyEnums.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/config/records/RewardConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/collections/HashSet.h"

namespace Marovia {

namespace mc = MaroviaCommon;
namespace ma = MaroviaActivity;

struct GeneralTables {
  GeneralTables();
  ~GeneralTables();
  // Copying is ruled out, so code needing these tables has to work on the one object by reference
  // or pointer.
  GeneralTables(const GeneralTables&) = delete;
  GeneralTables& operator=(const GeneralTables&) = delete;

  ConfigDic<int32_t, BehaviorTimeInfo> _behaviorTimeInfoDic;
  ConfigDic<mc::BuildingType, BuildingUpgradeConfig> _buildingUpgradeDic;
  ConfigDic<int32_t, MaroviaLvInfo> _maroviaLvInfoDic;
  // This and the three levels below start at zero, which reads the same before loading as a loaded
  // zero would.
  int32_t MaroviaMaxLv = 0;
  int32_t SigninUnlockLv = 0;
  int32_t TurntableUnlockLv = 0;
  int32_t GuestLotteryOpenLv = 0;
  // Takes two lookups, the building type first and then an int32_t key, and either can miss.
  sys::Dictionary<mc::BuildingType, sys::Dictionary<int32_t, int32_t>> _offlineRevenueDic;
  ConfigDic<int32_t, EmployeeConfig> EmployeeConfigDic;
  ConfigDic<int32_t, WheelConfig> _rewardWheelConfig;
  ConfigDic<int32_t, SignConfig> _signConfig;
  ConfigDic<int32_t, GiftBag> _signGiftBags;
  ConfigDic<int32_t, BuildingUnlockingInfo> _BuildingUnlockingInfos;
  ConfigDic<RecruitPoolID, RecruitConfig> _recruitConfigDic;
  ConfigList<AccumulatedSolicitation> _accumulatedSolicitations;
  ConfigDic<int32_t, FloorUnlocking> _floorUnlockings;
  // Plain numbers stored by value, with no row object behind them.
  sys::Dictionary<int32_t, int32_t> ReturnConfigDic;
  ConfigDic<int32_t, LobbyManagerConfig> LobbyManagerConfigDic;
  ConfigDic<mc::SocialMediaType, SocialMediaConfig> SocialMediaConfigDic;
  ConfigDic<PortType, PortInvestComfig> PortInvestComfigs;
  // These rows and the questionnaires below are held by value, so a pointer to an element goes
  // stale when the vector grows.
  std::vector<mc::LeaderboardRankConfig> LeaderboardRankConfigs;
  std::vector<QuestionnaireConfig> QuestionnaireConfigs;
};

}  // namespace Marovia
