#pragma once
// The containers the general tables are read into (AssetsManagerTables*.cpp fill them).
// A plain base of AssetsManager: its many containers are built and torn down by the out-of-line
// constructor (GeneralTables.cpp) and destructor (GeneralTablesDestructor.cpp), each compiled
// once, rather than inline in each constructor of the manager, whose virtual bases make the
// compiler emit two. The shop's, the collections' and the activities' containers are plain bases
// of their own (ShopTables, CollectionTables, ActivityTables), so that no one of these sources
// passes the compile budget.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/collections/DoublyLinkedList.h"
#include "common/enums/GameEnums.h"
#include "common/records/ConfigRows.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/ConfigContainers.h"
#include "data/assets/ShopTables.h"
#include "data/config/PassCacheData.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/CollectionConfigRecords.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/config/records/GoodsConfigRecords.h"
#include "data/config/records/MergeConfigRecords.h"
#include "data/config/records/MiscConfigRecords.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/config/records/RewardConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/collections/HashSet.h"

namespace Marovia {

namespace mc = MaroviaCommon;
namespace ma = MaroviaActivity;

struct GeneralTables : ShopTables, CollectionTables, ActivityTables {
  GeneralTables();
  ~GeneralTables();
  GeneralTables(const GeneralTables&) = delete;
  GeneralTables& operator=(const GeneralTables&) = delete;

  ConfigDic<int32_t, BehaviorTimeInfo> _behaviorTimeInfoDic;
  ConfigDic<mc::BuildingType, BuildingUpgradeConfig> _buildingUpgradeDic;
  ConfigDic<int32_t, MaroviaLvInfo> _maroviaLvInfoDic;
  int32_t MaroviaMaxLv = 0;
  int32_t SigninUnlockLv = 0;
  int32_t TurntableUnlockLv = 0;
  int32_t GuestLotteryOpenLv = 0;
  ConfigDic<int32_t, MissionConfig> MissionConfigDic;
  sys::Dictionary<int32_t, sys::HashSet<int32_t>> ChapterIdToTaskIdDic;
  ConfigList<MissionConfig> _missionWithOutCompleted;
  ConfigDic<int32_t, MissionConfig> DailyMissionConfigDic;
  sys::Dictionary<int32_t, ConfigList<MissionConfig>> _dailyChapterIdToTaskDic;
  ConfigDic<int32_t, ChapteRewardConfig> _chapteRewardConfigDic;
  ConfigDic<int32_t, TaskDailyRewardConfig> _dailyRewardConfigsDic;
  std::vector<int32_t> DailyRewardConfigIds;
  sys::Dictionary<mc::BuildingType, sys::Dictionary<int32_t, int32_t>> _offlineRevenueDic;
  ConfigDic<int32_t, EmployeeConfig> EmployeeConfigDic;
  ConfigDic<int32_t, WheelConfig> _rewardWheelConfig;
  ConfigDic<int32_t, SignConfig> _signConfig;
  ConfigDic<int32_t, GiftBag> _signGiftBags;
  ConfigDic<int32_t, BuildingUnlockingInfo> _BuildingUnlockingInfos;
  ConfigDic<RecruitPoolID, RecruitConfig> _recruitConfigDic;
  ConfigList<AccumulatedSolicitation> _accumulatedSolicitations;
  ConfigDic<int32_t, FloorUnlocking> _floorUnlockings;
  sys::Dictionary<int32_t, int32_t> ReturnConfigDic;
  ConfigDic<int32_t, LobbyManagerConfig> LobbyManagerConfigDic;
  ConfigDic<int32_t, Halloween2023Config> halloweenConfigDic;
  ConfigDic<OfflineRoleType, OfflineLvUpConfig> OfflineLvUpConfigs;
  ConfigDic<mc::SocialMediaType, SocialMediaConfig> SocialMediaConfigDic;
  ConfigDic<PortType, PortInvestComfig> PortInvestComfigs;
  std::vector<mc::LeaderboardRankConfig> LeaderboardRankConfigs;
  std::vector<QuestionnaireConfig> QuestionnaireConfigs;
};

}  // namespace Marovia
