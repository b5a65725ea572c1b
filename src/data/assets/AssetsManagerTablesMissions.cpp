// Parse steps of the general tables: the ship level and mission tables.
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/MissionTables.h"

#include <algorithm>
#include <string>

namespace Marovia {

using config::AddUnique;
using config::ReadRows;
using config::ReportTable;

// Loads the ship levels with their unlock points, then the regular and daily missions and their
// rewards. The level step also checks the table for gaps and hands the resulting maximum on to
// correct the saved level. Regular and daily missions share MissionConfigDic, so their ids must
// not overlap; beyond that, regular missions are grouped by chapter id and listed as not
// completed, while daily ones have their own dictionary and chapter lists.
void AssetsManager::ParseLevelExpConfig(const std::string& text) {
  constexpr const char* table = "LevelExpConfig";
  General()._maroviaLvInfoDic.Clear();
  // Reset first, because the loop writes these only for rows that carry the flag; without such a
  // row the value stays 0.
  General().SigninUnlockLv = 0;
  General().TurntableUnlockLv = 0;
  General().GuestLotteryOpenLv = 0;
  auto rows = ReadRows<MaroviaLvInfo>(table, text);
  for (auto& row : rows) {
    if (!AddUnique(General()._maroviaLvInfoDic, row->Level, row, table, "_maroviaLvInfoDic")) continue;
    General().MaroviaMaxLv = row->Level;
    // Should several rows carry the flag, the last accepted one counts: flags on the levels 3 and
    // then 5 give 5. The two lines below work alike.
    if (row->signinUnlock) General().SigninUnlockLv = row->Level;
    if (row->TurntableUnlock) General().TurntableUnlockLv = row->Level;
    if (row->DrawUnlock) General().GuestLotteryOpenLv = row->Level;
  }
  // Without a single level the saved level is left alone: lowering it to 0 would lose progress.
  if (General()._maroviaLvInfoDic.Count() == 0) {
    ReportTable(table, "no ship level; the saved level is not corrected");
    return;
  }
  // A ship at a missing level would find no demand, earnings or unlocks for it.
  int32_t top = 0;
  for (const auto& [level, row] : General()._maroviaLvInfoDic) {
    (void)row;
    top = std::max(top, level);
  }
  std::string missing;
  // Counts from 1, so a level of 0 or less is not looked for. With the levels 1, 2, 4 and 6 the
  // highest is 6 and the text becomes "3, 5". A gap is only reported; the rows are kept.
  for (int32_t lv = 1; lv <= top; ++lv)
    if (!General()._maroviaLvInfoDic.ContainsKey(lv)) missing += (missing.empty() ? "" : ", ") + std::to_string(lv);
  if (!missing.empty()) ReportTable(table, "no row for the levels " + missing + " below the highest, " + std::to_string(top));
  // Has to wait until the loop is done, since the maximum still changes while rows are read.
  CorrectSavedLevel(General().MaroviaMaxLv);
}

void AssetsManager::ParseTaskData(const std::string& text) {
  constexpr const char* table = "TaskData";
  for (auto& row : ReadRows<MissionConfig>(table, text)) {
    // The chapter group and the open list are filled without checks of their own, so a refused row
    // must stop here.
    if (!AddUnique(Missions().MissionConfigDic, row->Id, row, table, "MissionConfigDic")) continue;
    Missions().ChapterIdToTaskIdDic[row->ChapterId].Add(row->Id);
    Missions()._missionWithOutCompleted.push_back(row);
  }
}

void AssetsManager::ParseTaskDailyData(const std::string& text) {
  constexpr const char* table = "TaskDailyData";
  Missions().DailyMissionConfigDic.Clear();
  Missions()._dailyChapterIdToTaskDic.Clear();
  for (auto& row : ReadRows<MissionConfig>(table, text)) {
    // Set before the row is stored anywhere, so that whoever finds it in the shared dictionary can
    // tell it from a regular mission.
    row->IsDaily = true;
    // Hit by the id of a regular mission and by that of an earlier daily row alike. It only logs;
    // whether the row goes on is decided below.
    if (Missions().MissionConfigDic.ContainsKey(row->Id)) {
      engine::Debug::LogError("MissionConfigDic.ContainsKey(config.Id)  Id = " + std::to_string(row->Id));
    }
    if (!AddUnique(Missions().MissionConfigDic, row->Id, row, table, "MissionConfigDic")) continue;
    if (!AddUnique(Missions().DailyMissionConfigDic, row->Id, row, table, "DailyMissionConfigDic")) continue;
    Missions()._dailyChapterIdToTaskDic[row->ChapterId].push_back(row);
  }
}

void AssetsManager::ParseChapteReward(const std::string& text) {
  constexpr const char* table = "ChapteReward";
  Missions()._chapteRewardConfigDic.Clear();
  for (auto& row : ReadRows<ChapteRewardConfig>(table, text)) {
    AddUnique(Missions()._chapteRewardConfigDic, row->ChapteID, row, table, "_chapteRewardConfigDic");
  }
}

void AssetsManager::ParseTaskDailyReward(const std::string& text) {
  constexpr const char* table = "TaskDailyReward";
  Missions()._dailyRewardConfigsDic.Clear();
  Missions().DailyRewardConfigIds.clear();
  for (auto& row : ReadRows<TaskDailyRewardConfig>(table, text)) {
    // Keeps the id list in step with the dictionary: an id is listed only if its reward row was
    // stored.
    if (!AddUnique(Missions()._dailyRewardConfigsDic, row->ChapteID, row, table, "_dailyRewardConfigsDic")) continue;
    Missions().DailyRewardConfigIds.push_back(row->ChapteID);
  }
}

}  // namespace Marovia
