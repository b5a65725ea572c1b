// Parse steps of the general tables: the ship level and mission tables.
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"

#include <algorithm>
#include <string>

namespace Marovia {

using config::AddUnique;
using config::ReadRows;
using config::ReportTable;

void AssetsManager::ParseLevelExpConfig(const std::string& text) {
  constexpr const char* table = "LevelExpConfig";
  _maroviaLvInfoDic.Clear();
  SigninUnlockLv = 0;
  TurntableUnlockLv = 0;
  GuestLotteryOpenLv = 0;
  auto rows = ReadRows<MaroviaLvInfo>(table, text);
  for (auto& row : rows) {
    if (!AddUnique(_maroviaLvInfoDic, row->Level, row, table, "_maroviaLvInfoDic")) continue;
    MaroviaMaxLv = row->Level;
    if (row->signinUnlock) SigninUnlockLv = row->Level;
    if (row->TurntableUnlock) TurntableUnlockLv = row->Level;
    if (row->DrawUnlock) GuestLotteryOpenLv = row->Level;
  }
  // Without a single level the saved level is left alone: lowering it to 0 would lose progress.
  if (_maroviaLvInfoDic.Count() == 0) {
    ReportTable(table, "no ship level; the saved level is not corrected");
    return;
  }
  // A ship at a missing level would find no demand, earnings or unlocks for it.
  int32_t top = 0;
  for (const auto& [level, row] : _maroviaLvInfoDic) {
    (void)row;
    top = std::max(top, level);
  }
  std::string missing;
  for (int32_t lv = 1; lv <= top; ++lv)
    if (!_maroviaLvInfoDic.ContainsKey(lv)) missing += (missing.empty() ? "" : ", ") + std::to_string(lv);
  if (!missing.empty()) ReportTable(table, "no row for the levels " + missing + " below the highest, " + std::to_string(top));
  CorrectSavedLevel(MaroviaMaxLv);
}

void AssetsManager::ParseTaskData(const std::string& text) {
  constexpr const char* table = "TaskData";
  for (auto& row : ReadRows<MissionConfig>(table, text)) {
    if (!AddUnique(MissionConfigDic, row->Id, row, table, "MissionConfigDic")) continue;
    ChapterIdToTaskIdDic[row->ChapterId].Add(row->Id);
    _missionWithOutCompleted.push_back(row);
  }
}

void AssetsManager::ParseTaskDailyData(const std::string& text) {
  constexpr const char* table = "TaskDailyData";
  DailyMissionConfigDic.Clear();
  _dailyChapterIdToTaskDic.Clear();
  for (auto& row : ReadRows<MissionConfig>(table, text)) {
    row->IsDaily = true;
    if (MissionConfigDic.ContainsKey(row->Id)) {
      engine::Debug::LogError("MissionConfigDic.ContainsKey(config.Id)  Id = " + std::to_string(row->Id));
    }
    if (!AddUnique(MissionConfigDic, row->Id, row, table, "MissionConfigDic")) continue;
    if (!AddUnique(DailyMissionConfigDic, row->Id, row, table, "DailyMissionConfigDic")) continue;
    _dailyChapterIdToTaskDic[row->ChapterId].push_back(row);
  }
}

void AssetsManager::ParseChapteReward(const std::string& text) {
  constexpr const char* table = "ChapteReward";
  _chapteRewardConfigDic.Clear();
  for (auto& row : ReadRows<ChapteRewardConfig>(table, text)) {
    AddUnique(_chapteRewardConfigDic, row->ChapteID, row, table, "_chapteRewardConfigDic");
  }
}

void AssetsManager::ParseTaskDailyReward(const std::string& text) {
  constexpr const char* table = "TaskDailyReward";
  _dailyRewardConfigsDic.Clear();
  DailyRewardConfigIds.clear();
  for (auto& row : ReadRows<TaskDailyRewardConfig>(table, text)) {
    if (!AddUnique(_dailyRewardConfigsDic, row->ChapteID, row, table, "_dailyRewardConfigsDic")) continue;
    DailyRewardConfigIds.push_back(row->ChapteID);
  }
}

}  // namespace Marovia
