#pragma once
// The containers the general tables are read into (AssetsManagerTables*.cpp fill them).
// A plain base of AssetsManager: its many containers are built and torn down by the out-of-line
// constructor (GeneralTables.cpp) and destructor (GeneralTablesDestructor.cpp), each compiled
// once, rather than inline in each constructor of the manager, whose virtual bases make the
// compiler emit two.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/collections/DoublyLinkedList.h"
#include "common/enums/GameEnums.h"
#include "common/records/ConfigRows.h"
#include "data/assets/ConfigContainers.h"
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

struct GeneralTables {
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
  sys::Dictionary<mc::GoodsType, ConfigList<GoodsConfig>> _goodsConfig;
  ConfigDic<std::string, GoodsConfig> _goodsValue;
  ConfigDic<PassCardType, PassCardConfig> _passCardGiftBagConfig;
  // Gift table, every container keyed by the row's purchase id.
  ConfigDic<std::string, GiftConfig> allGiftConfigs;
  ConfigDic<std::string, GiftConfig> _giftConfig;
  sys::Dictionary<std::string, std::shared_ptr<const std::vector<GiftInfo>>> _giftValue;
  ConfigDic<std::string, GiftConfig> gift_progress;
  ConfigDic<std::string, GiftConfig> gift_daily;
  ConfigDic<std::string, GiftConfig> gift_first;
  ConfigDic<std::string, GiftConfig> gift_boatman;
  ConfigDic<std::string, GiftConfig> InterstitialGift;
  ConfigDic<std::string, GiftConfig> gift_skinMerge;
  ConfigDic<std::string, GiftConfig> gift_DiamondTimelimited;
  ConfigDic<std::string, GiftConfig> gift_EmpTimelimited;
  ConfigDic<std::string, GiftConfig> gift_CoinDisposable;
  ConfigDic<std::string, SelectableConfig> gift_limitedtime;
  ConfigDic<int32_t, DailyConfig> gift_dailyCount;
  ConfigList<EndlessGiftConfig> gift_endless;
  ConfigDic<std::string, EndlessGiftConfig> gift_endlessInapp;
  ConfigList<PiggyBankConfig> piggyBankConfig;
  ConfigDic<GiftType, GiftTimeConfig> _giftTimeConfigs;
  ConfigDic<GiftType, GiftLimitationConfig> GiftLimitationConfigs;
  ConfigDic<mc::RoleType, RoleCollectionConfig> _roleCollectionConfigDic;
  std::vector<mc::RoleType> _roleCollectionList;
  std::vector<mc::RoleType> _fourStarRoleCollectionList;
  sys::Dictionary<PortType, std::vector<mc::RoleType>> _roleAppearInPortDic;
  sys::Dictionary<mc::BuildingType, ConfigDic<std::string, DIYItemInfo>> _diyItemInfoDic;
  ConfigDic<PortType, PortData> _portDataDic;
  ConfigDic<mc::MaroviaSkinType, MaroviaSkinConfig> _maroviaSkinConfigDic;
  ConfigList<MaroviaSkinConfig> MaroviaSkinConfigs;
  // Sailing events.
  ConfigDic<EventControlGroup, EventControlConfig> EventControlConfigDic;
  sys::Dictionary<SailingEventType, const EventControlDetail*> _eventControlDetailDic;
  sys::Dictionary<SailingEventType, EventControlGroup> EventDetailGroupDic;
  sys::Dictionary<mc::RoleType, std::vector<int32_t>> RoleFindGoodsEventIdDic;
  sys::Dictionary<int32_t, const EventControlDetail*> RoleFindGoodsEventIdConfig;
  sys::Dictionary<int32_t, std::vector<Marovia::FloorUnlockHintItemInfo>> FloorUnlockHintItemInfo;
  ConfigDic<int32_t, EventCollectionConfig> _eventCollectionConfigDic;
  ConfigDic<SailingEventType, EventCollectionConfig> _eventTypeCollectionConfigDic;
  ConfigDic<PortType, PortCollectionConfig> _portCollectionConfigDic;
  ConfigDic<int32_t, FindGoodsCollectionConfig> FindGoodsCollectionConfigDic;
  sys::Dictionary<IllustratedType, ConfigList<IconcollectionprogressItem>> CollectProgressDictionary;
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
  ConfigDic<int32_t, ActivityCarouselConfig> ActivityCarouselConfigDic;
  sys::Dictionary<int32_t, std::shared_ptr<const ActivityCarouselInfo>> ActivityCarouselInfoDic;
  sys::Dictionary<int32_t, int32_t> ActivityGroupIdDic;
  ConfigDic<int32_t, ma::JigsawPuzzleRewardConfig> JigsawPuzzleRewardConfigDic;
  ConfigDic<int32_t, JigsawPuzzleEventConfig> JigsawPuzzleEventConfigDic;
  int32_t TotalJigsawPuzzleFragmentCount = 0;
  ConfigDic<mc::ActivityId, ActivityEventControl> ActivityEventControlDic;
  ConfigDic<mc::ActivityId, ActivityPropConfig> ActivityPropConfigDic;
  ConfigDic<int32_t, MergeEventConfig> _mergeEventConfigDic;
  ConfigDic<mc::LeaderboardAIType, ma::LeaderboardAIConfig> LeaderboardAIConfigDic;
  ConfigDic<int32_t, ma::LeaderboardAINameConfig> AINameDic;
  std::vector<ma::LeaderboardAIProLimitConfig> LeaderboardAIProLimits;
  ConfigDic<int32_t, ma::JigsawPuzzleCheckConfig> JigsawPuzzleCheckConfigDic;
  ConfigDic<int32_t, ma::LeaderboardRankRewardConfig> _leaderboardRankRewardDic;
  ConfigDic<int32_t, Marovia::OpenBoxReward> OpenBoxRewards;
  ConfigDic<int32_t, MergeRewardConfig> MergeRewardConfigs;
  ConfigDic<int32_t, Marovia::MergeOpenOrder> MergeOpenOrderConfigs;
  std::vector<int32_t> MergeOpenOrderBuilds;
  // The first row of its table; a default row (logged) when the table has none.
  ConfigRow<Marovia::GuestLotteryPrizeConfig> GuestLotteryPrizeConfig;
  ConfigDic<mc::PlayerHeadType, HeadSculptureConfig> HeadSculptureConfigs;
  sys::Dictionary<int32_t, ConfigDic<HalloweenCardType, HalloweenTimePassConfig>> HalloweenTimePassMemoryConfigDic;
  sys::Dictionary<int32_t, sys::Dictionary<Marovia::EDPassCardType, std::shared_ptr<const EDPassCardConfigCacheData>>>
      EDPassCardConfigCacheDatas;
  sys::Dictionary<int32_t,
                  sys::Dictionary<int32_t, sys::Dictionary<TimePassCardType, std::shared_ptr<TimePassCardCacheConfig>>>>
      SeasonIdTimePassCardConfigDic;
  std::shared_ptr<DoublyLinkedList<EDPassCardLvConfig>> EDPassCardLvConfigs =
      std::make_shared<DoublyLinkedList<EDPassCardLvConfig>>();
  sys::Dictionary<PassSeasonType, std::shared_ptr<PassSeasonCacheData>> PassSeasons;
  ConfigRow<Marovia::ChristmasLeaderboardConfig> ChristmasLeaderboardConfig;
  ConfigDic<int32_t, ChristmasCampConfig> _christmasCampConfigDic;
};

}  // namespace Marovia
