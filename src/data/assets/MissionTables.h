/*
 * Stores mission rows by id beside groupings of them by chapter. The groupings do not follow the
 * id dictionaries by themselves, so code that fills or clears one must handle the others too.
 */
#pragma once
// The missions' tables: chapter and daily missions, chapter rewards and daily rewards
// (AssetsManagerTablesMissions.cpp fills them). Read through `AssetsManager::Missions()`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/assets/ConfigContainers.h"
#include "data/config/records/MissionConfigRecords.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/collections/HashSet.h"

namespace Marovia {

struct MissionTables {
  MissionTables();
  ~MissionTables();
  MissionTables(const MissionTables&) = delete;
  MissionTables& operator=(const MissionTables&) = delete;

  ConfigDic<int32_t, MissionConfig> MissionConfigDic;
  // Bare ids in a set: an id added twice counts once, and the row needs a second lookup.
  sys::Dictionary<int32_t, sys::HashSet<int32_t>> ChapterIdToTaskIdDic;
  ConfigList<MissionConfig> _missionWithOutCompleted;
  ConfigDic<int32_t, MissionConfig> DailyMissionConfigDic;
  sys::Dictionary<int32_t, ConfigList<MissionConfig>> _dailyChapterIdToTaskDic;
  ConfigDic<int32_t, ChapteRewardConfig> _chapteRewardConfigDic;
  ConfigDic<int32_t, TaskDailyRewardConfig> _dailyRewardConfigsDic;
  // A vector keeps insertion order and does not drop repeated ids.
  std::vector<int32_t> DailyRewardConfigIds;
};

}  // namespace Marovia
