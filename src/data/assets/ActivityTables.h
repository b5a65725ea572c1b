#pragma once
// The containers the activities' tables are read into: the carousel, jigsaw, leaderboards, merge
// boards, head pictures and the seasonal passes (the assets manager's table sources fill them).
// A plain base of GeneralTables with its own out-of-line constructor and destructor
// (ActivityTables.cpp), like GeneralTables itself.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/collections/DoublyLinkedList.h"
#include "common/enums/GameEnums.h"
#include "common/records/ConfigRows.h"
#include "data/assets/ConfigContainers.h"
#include "data/config/PassCacheData.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/MergeConfigRecords.h"
#include "data/config/records/RewardConfigRecords.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

struct ActivityTables {
  ActivityTables();
  ~ActivityTables();
  ActivityTables(const ActivityTables&) = delete;
  ActivityTables& operator=(const ActivityTables&) = delete;

  ConfigDic<int32_t, ActivityCarouselConfig> ActivityCarouselConfigDic;
  sys::Dictionary<int32_t, std::shared_ptr<const ActivityCarouselInfo>> ActivityCarouselInfoDic;
  sys::Dictionary<int32_t, int32_t> ActivityGroupIdDic;
  ConfigDic<int32_t, MaroviaActivity::JigsawPuzzleRewardConfig> JigsawPuzzleRewardConfigDic;
  ConfigDic<int32_t, JigsawPuzzleEventConfig> JigsawPuzzleEventConfigDic;
  int32_t TotalJigsawPuzzleFragmentCount = 0;
  ConfigDic<MaroviaCommon::ActivityId, ActivityEventControl> ActivityEventControlDic;
  ConfigDic<MaroviaCommon::ActivityId, ActivityPropConfig> ActivityPropConfigDic;
  ConfigDic<int32_t, MergeEventConfig> _mergeEventConfigDic;
  ConfigDic<MaroviaCommon::LeaderboardAIType, MaroviaActivity::LeaderboardAIConfig> LeaderboardAIConfigDic;
  ConfigDic<int32_t, MaroviaActivity::LeaderboardAINameConfig> AINameDic;
  std::vector<MaroviaActivity::LeaderboardAIProLimitConfig> LeaderboardAIProLimits;
  ConfigDic<int32_t, MaroviaActivity::JigsawPuzzleCheckConfig> JigsawPuzzleCheckConfigDic;
  ConfigDic<int32_t, MaroviaActivity::LeaderboardRankRewardConfig> _leaderboardRankRewardDic;
  ConfigDic<int32_t, Marovia::OpenBoxReward> OpenBoxRewards;
  ConfigDic<int32_t, MergeRewardConfig> MergeRewardConfigs;
  ConfigDic<int32_t, Marovia::MergeOpenOrder> MergeOpenOrderConfigs;
  std::vector<int32_t> MergeOpenOrderBuilds;
  // The first row of its table; a default row (logged) when the table has none.
  ConfigRow<Marovia::GuestLotteryPrizeConfig> GuestLotteryPrizeConfig;
  ConfigDic<MaroviaCommon::PlayerHeadType, HeadSculptureConfig> HeadSculptureConfigs;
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
