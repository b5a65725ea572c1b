#pragma once
// The game scope's registry of configuration tables and loaded assets. The tables are read once
// per game scope: the general ones asynchronously through the scope's asset set (complete when the
// start-up load reports completion), the four built-in ones synchronously from the built-in
// resources. Rows are owned by the registry and handed out as `const T*` (null when absent); the
// public containers are shared with their readers and are not to be changed by them.
//
// A table that is missing, not a JSON list of rows, or holds a row with a key already present is
// reported by name in the log; what could be read is kept and every container stays a valid
// (possibly empty) container.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "common/collections/DoublyLinkedList.h"
#include "common/enums/GameEnums.h"
#include "common/records/ConfigRows.h"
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
#include "framework/scope/AbstractRoles.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/collections/HashSet.h"

namespace Vosk {
class ResSubSystem;
}

namespace Marovia {

namespace mc = MaroviaCommon;
namespace ma = MaroviaActivity;

class MaroviaSaveModel;

// A configuration row as the registry shares it.
template <class T>
using ConfigRow = std::shared_ptr<const T>;
template <class K, class T>
using ConfigDic = sys::Dictionary<K, ConfigRow<T>>;
template <class T>
using ConfigList = std::vector<ConfigRow<T>>;

class AssetsManager : public Vosk::AbstractSystem {
  SYS_TYPE(AssetsManager, "Marovia.AssetsManager", Vosk::AbstractSystem)
 public:
  AssetsManager();
  void OnInit() override;

  // Table names read from their "_B" file under the merge-unlock scheme B.
  static const std::unordered_set<std::string>& SchemeBConfigs();
  static constexpr const char* ConfigPath = "MaroviaCore/Config/";
  static constexpr const char* ResourcesConfigPath = "Config/";

  // ---- general tables (AssetsManagerTables.cpp) ----
  // Queues the loads of the general tables in their order; returns at once.
  void LoadAllJson();
  // Queues the four mission tables (called by LoadAllJson).
  void LoadTaskConfig();
  // Queues a text load of the table (scheme-B rule applied); `cb` gets the text.
  void LoadJsonFile(const std::string& jsonName, std::function<void(const std::string&)> cb);
  // The addressable key of a table under the current merge-unlock scheme.
  std::string JsonFileKey(const std::string& jsonName) const;
  static std::string JsonFileKey(const std::string& jsonName, int32_t mergeUnlockType);
  // The merge-unlock A/B type (0: scheme A, 1: scheme B).
  virtual int32_t MergeUnlockType() const;

  // The names of the general tables in queue order.
  static const std::vector<std::string>& GeneralTableNames();
  // Runs a general table's parse step on its text; false when the name is not a general table.
  bool ParseTable(std::string_view jsonName, const std::string& text);

  // ---- built-in tables (AssetsManagerBuiltIn.cpp) ----
  // The built-in text asset "Config/" + name; empty when absent (the two flags are not used).
  std::string LoadJsonFileAtResources(const std::string& jsonName, bool hadValueB = false, bool hadValueC = false);
  void LoadBuildingConfig();
  void LoadBuildingOrderConfig();
  void LoadVisitorConfig();
  void LoadEmployeeUpgradeConfig();
  // The built-in parse steps on a given text.
  void ParseBuildingConfig(const std::string& text);
  void ParseBuildingOrderConfig(const std::string& text);
  void ParseVisitorConfig(const std::string& text);
  void ParseEmployeeUpgradeConfig(const std::string& text);

  // ---- lookups (AssetsManagerLookups.cpp) ----
  // Single rows; null when absent.
  const BuildingConfig* GetBuildingInfo(int32_t bId) const;
  const BuildingUpgradeConfig* GetBuildingUpgradeConfig(mc::BuildingType bType) const;
  const EmployeeConfig* GetEmployeeConfig(int32_t bId) const;
  const EventControlDetail* GetEventControlDetail(SailingEventType eType) const;
  const PortData* GetPortData(PortType Id) const;
  const PortCollectionConfig* GetPortCollectionConfig(PortType portType) const;
  const EventCollectionConfig* GetEventCollectionConfig(int32_t eventType) const;
  const EventCollectionConfig* GetEventCollectionConfig(SailingEventType eventType) const;
  const FindGoodsCollectionConfig* GetFindGoodsCollectionConfig(int32_t eventType) const;
  const RoleCollectionConfig* GetRoleCollectionConfig(mc::RoleType roleType) const;
  const MaroviaSkinConfig* GetSkinConfig(mc::MaroviaSkinType type) const;
  const MaroviaLvInfo* GetMaroviaLvInfo(int32_t lv) const;
  const MissionConfig* GetMissionConfig(int32_t mId) const;
  const ChapteRewardConfig* GetChapteRewardConfigDic(int32_t Id) const;
  const TaskDailyRewardConfig* GetTaskDailyRewardConfig(int32_t Id) const;
  const sys::HashSet<int32_t>* GetChapterIdToTaskIdDic(int32_t chapterId) const;
  const ma::LeaderboardRankRewardConfig* GetLeaderboardRankRewardConfig(int32_t round) const;
  // Null when `index` is not below the number of rows (a negative index is std::out_of_range).
  const AccumulatedSolicitation* GetCurAccumulatedSolicitationConfig(int32_t index) const;
  // Required keys: a missing one is std::out_of_range.
  const VisitorConfig& GetVisitorConfig(mc::RoleType rType) const;
  const EmployeeUpgradeConfig& GetEmployeeUpgradeConfig(int32_t eId) const;
  const MergeEventConfig& GetMergeEventConfig(int32_t bId) const;
  const DIYItemInfo& GetDIYItemInfo(mc::BuildingType bType, const std::string& diyName) const;

  // Values, with their defaults when the row is missing.
  int32_t GetBehaviorTime(int32_t id) const;       // 4; a range draws a whole number
  int32_t GetFirstBehaviorTime(int32_t id) const;  // 4
  int32_t GetBuildingLvLimitConfig(int32_t bId) const;  // 1
  int32_t GetBuildingCount(mc::BuildingType bType) const;  // 0
  int32_t GetFloorBuildingTotal(int32_t floor) const;      // 0
  int32_t GetBuildingOfflineRevenue(mc::BuildingType bType, int32_t lv) const;  // 0
  int32_t GetRoleLevel(mc::RoleType roleType) const;     // 0
  int32_t GetMaroviaLvExpDemand(int32_t lv) const;       // -1
  bool IsMaxMaroviaLv(int32_t lv) const;                 // true
  int32_t GetMaroviaLvGradeReward(int32_t lv) const;     // 0
  int32_t GetRecruitConfigLimitNumber(RecruitPoolID poolID) const;  // required
  const RecruitConfigUpgrade& GetRecruitConfigUpgrade(RecruitPoolID poolID, int32_t time) const;  // required
  int32_t GetBuildingManagerEID(int32_t bId) const;  // 0
  int32_t GetPropMax(mc::ActivityId activityId) const;  // 0
  std::string ReadAIName(int32_t nameId) const;         // ""
  const ChristmasCampConfig& GetChristmasCampConfig(int32_t round) const;  // the row of key 1 (required)
  bool IsDailyMission(int32_t mId) const;  // false
  std::string GetPortName(PortType Id) const;      // the port must exist (except 0)
  std::string GetRolePortName(PortType Id) const;  // the port must exist (except 0)

  // Lists (new) and containers (shared).
  std::vector<mc::RoleType> GetRoleTypesInPort(PortType portType) const;  // required
  std::vector<mc::RoleType> GetRoleTypesInPortBySoliciting(PortType strat, PortType end) const;
  ConfigList<MissionConfig> GetMissionConfigsWithNotComplete(int32_t level) const;
  const std::vector<mc::RoleType>& GetRoleCollectionList() const { return _roleCollectionList; }
  const std::vector<mc::RoleType>& GetFourStarRoleCollectionList() const { return _fourStarRoleCollectionList; }
  const ConfigDic<int32_t, MaroviaLvInfo>& GetMaroviaLvInfos() const { return _maroviaLvInfoDic; }
  const ConfigDic<PortType, PortData>& GetPortDic() const { return _portDataDic; }
  const ConfigDic<int32_t, ChapteRewardConfig>& GetChapteRewardConfigDic() const { return _chapteRewardConfigDic; }
  const sys::Dictionary<int32_t, ConfigList<MissionConfig>>& DailyChapterIdToTaskDic() const {
    return _dailyChapterIdToTaskDic;
  }
  const ConfigDic<int32_t, FloorUnlocking>& GetFloorUnlockings() const { return _floorUnlockings; }

  // Remote switches: fixed answers.
  const Marovia::RemoteParam* RemoteParam() const { return nullptr; }
  bool GetHallowmasSwitch() const { return false; }
  bool GetChristmasSwitch() const { return false; }
  bool GetPayExtraSwitch() const { return false; }
  bool GetEdPassCardSwitch() const { return false; }
  bool GetTimePassCardLvSwitch() const { return false; }
  bool GetAllEnoughResSwitch(GiftType /*giftType*/) const { return true; }

  // ---- containers of the general tables ----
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

  // ---- containers of the built-in tables ----
  ConfigDic<int32_t, BuildingConfig> BuildingInfoDic;
  sys::Dictionary<mc::BuildingType, int32_t> _buildingCountDic;
  sys::Dictionary<int32_t, int32_t> _floorBuildingTotalDic;
  sys::Dictionary<mc::BuildingType, std::vector<int32_t>> BuildingTypeIdsDic;
  sys::Dictionary<mc::BuildingType, ConfigList<BuildingConfig>> BuildingTypeInfosDic;
  sys::Dictionary<int32_t, std::vector<int32_t>> _buildingShadowInfos;
  sys::Dictionary<int32_t, std::vector<mc::BuildingType>> ConsumptionPlaceDic;
  ConfigList<BuildingOrderConfig> _buildingOrderConfigList;
  ConfigDic<int32_t, BuildingOrderConfig> _buildingLvLimitConfigDic;
  ConfigDic<mc::RoleType, VisitorConfig> _visitorConfigDic;
  std::vector<mc::RoleType> SpecialRoleTypes;
  std::vector<mc::RoleType> NormalRoleTypes;
  ConfigDic<int32_t, EmployeeUpgradeConfig> _employeeUpgradeConfigDic;

 protected:
  void Disposeable(bool disposing) override;

 private:
  using ParseStep = void (AssetsManager::*)(const std::string& text);
  struct TableEntry {
    const char* name;
    ParseStep parse;
    bool mission;  // queued by LoadTaskConfig
  };
  static const std::vector<TableEntry>& GeneralTables();
  void QueueTable(const TableEntry& entry);
  // Lowers a saved ship level above the table's last level (after the level table has loaded).
  void CorrectSavedLevel(int32_t maxLv);

  // Parse steps of the general tables, one per table (AssetsManagerTables.cpp).
  void ParseAnimationConfig(const std::string& text);
  void ParseBuildingUpgradeConfig(const std::string& text);
  void ParseLevelExpConfig(const std::string& text);
  void ParseTaskData(const std::string& text);
  void ParseTaskDailyData(const std::string& text);
  void ParseChapteReward(const std::string& text);
  void ParseTaskDailyReward(const std::string& text);
  void ParseGoodsConfig(const std::string& text);
  void ParsePassConfig(const std::string& text);
  void ParseGiftConfig(const std::string& text);
  void ParseSelectableConfig(const std::string& text);
  void ParseDailyConfig(const std::string& text);
  void ParseEndlessConfig(const std::string& text);
  void ParsePiggyBankConfig(const std::string& text);
  void ParseGiftTimeConfig(const std::string& text);
  void ParseGiftLimitationConfig(const std::string& text);
  void ParseRoleCollectionData(const std::string& text);
  void ParseDIYItemConfig(const std::string& text);
  void ParsePortData(const std::string& text);
  void ParseMaroviaSkinConfig(const std::string& text);
  void ParseEventControl(const std::string& text);
  void ParseFloorUnlockHintItemConfig(const std::string& text);
  void ParseEventCollectionData(const std::string& text);
  void ParsePortCollectionData(const std::string& text);
  void ParseArticleCollectionData(const std::string& text);
  void ParseIconcollectionprogress(const std::string& text);
  void ParseOfflineRevenue(const std::string& text);
  void ParseEmployeeConfig(const std::string& text);
  void ParseTurntable(const std::string& text);
  void ParseActivity(const std::string& text);
  void ParseCommodity(const std::string& text);
  void ParseBuildingUnlocking(const std::string& text);
  void ParseRecruitData(const std::string& text);
  void ParseAccumulatedSolicitation(const std::string& text);
  void ParseFloorUnlocking(const std::string& text);
  void ParseReturnConfig(const std::string& text);
  void ParseManageConfig(const std::string& text);
  void ParseHalloweenConfig(const std::string& text);
  void ParseOfflineLvUp(const std::string& text);
  void ParseSocialMediaConfig(const std::string& text);
  void ParsePortInvestData(const std::string& text);
  void ParseRankConfig(const std::string& text);
  void ParseQuestionnaireSurveyData(const std::string& text);
  void ParseActivityCarouselConfig(const std::string& text);
  void ParseJigsawPuzzleRewardConfig(const std::string& text);
  void ParseJigsawPuzzleEventConfig(const std::string& text);
  void ParseActivityEventControl(const std::string& text);
  void ParseActivityEventConfig(const std::string& text);
  void ParseMergeEventConfig(const std::string& text);
  void ParseLeaderboardAIConfig(const std::string& text);
  void ParseAINames(const std::string& text);
  void ParseLeaderboardAIProLimit(const std::string& text);
  void ParseJigsawPuzzleCheckConfig(const std::string& text);
  void ParseRankReward(const std::string& text);
  void ParseOpenBoxReward(const std::string& text);
  void ParseMergeReward(const std::string& text);
  void ParseMergeOpenOrder(const std::string& text);
  void ParseFruitConfig(const std::string& text);
  void ParseHeadSculpture(const std::string& text);
  void ParseHalloweenPassConfig(const std::string& text);
  void ParseEDPassCardConfig(const std::string& text);
  void ParseTimePassConfig(const std::string& text);
  void ParseEDPassCardLvConfig(const std::string& text);
  void ParsePassSeason(const std::string& text);
  void ParseChristmasLeaderboard(const std::string& text);
  void ParseChristmasCamp(const std::string& text);

  Vosk::ResSubSystem* resSubSystem = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
};

}  // namespace Marovia
