/*
 * Holds the activities' configuration as plain public tables, most of them dictionaries keyed by a
 * number or an enum value. The struct does no loading or checking of its own: a new one is empty,
 * and whoever fills it writes straight into the members.
 */
#pragma once
// The activities' tables: the carousel, jigsaw, leaderboards, guest lottery and head pictures
// (AssetsManagerTablesActivities.cpp fills them). Read through `AssetsManager::Activities()`.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/enums/GameEnums.h"
#include "common/records/ConfigRows.h"
#include "data/assets/ConfigContainers.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/RewardConfigRecords.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

struct ActivityTables {
  ActivityTables();
  ~ActivityTables();
  // Deleting the copies also rules out moves, so the tables stay in the one object and readers
  // must take it by reference.
  ActivityTables(const ActivityTables&) = delete;
  ActivityTables& operator=(const ActivityTables&) = delete;

  ConfigDic<int32_t, ActivityCarouselConfig> ActivityCarouselConfigDic;
  // The rows are shared and const: a reader may keep one but can't change it through this pointer.
  sys::Dictionary<int32_t, std::shared_ptr<const ActivityCarouselInfo>> ActivityCarouselInfoDic;
  sys::Dictionary<int32_t, int32_t> ActivityGroupIdDic;
  ConfigDic<int32_t, MaroviaActivity::JigsawPuzzleRewardConfig> JigsawPuzzleRewardConfigDic;
  ConfigDic<int32_t, JigsawPuzzleEventConfig> JigsawPuzzleEventConfigDic;
  // Stays 0 until the tables are filled.
  int32_t TotalJigsawPuzzleFragmentCount = 0;
  // This table and the next share the ActivityId key, so one id finds both rows.
  ConfigDic<MaroviaCommon::ActivityId, ActivityEventControl> ActivityEventControlDic;
  ConfigDic<MaroviaCommon::ActivityId, ActivityPropConfig> ActivityPropConfigDic;
  ConfigDic<MaroviaCommon::LeaderboardAIType, MaroviaActivity::LeaderboardAIConfig> LeaderboardAIConfigDic;
  ConfigDic<int32_t, MaroviaActivity::LeaderboardAINameConfig> AINameDic;
  // A plain list without a key: finding a row means going through it.
  std::vector<MaroviaActivity::LeaderboardAIProLimitConfig> LeaderboardAIProLimits;
  ConfigDic<int32_t, MaroviaActivity::JigsawPuzzleCheckConfig> JigsawPuzzleCheckConfigDic;
  ConfigDic<int32_t, MaroviaActivity::LeaderboardRankRewardConfig> _leaderboardRankRewardDic;
  // The first row of its table; a default row (logged) when the table has none.
  ConfigRow<Marovia::GuestLotteryPrizeConfig> GuestLotteryPrizeConfig;
  ConfigDic<MaroviaCommon::PlayerHeadType, HeadSculptureConfig> HeadSculptureConfigs;
};

}  // namespace Marovia
