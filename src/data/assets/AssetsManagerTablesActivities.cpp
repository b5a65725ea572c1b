// Parse steps of the general tables: limited-time activities, jigsaw puzzles and merge events.
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"
#include "data/assets/GeneralTables.h"
#include "data/assets/MergeTables.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

// Replaces the whole list, so parsing again does not double it. Rows are copied in table order and
// repeated ones are kept, since there is no key to compare.
void AssetsManager::ParseRankConfig(const std::string& text) {
  constexpr const char* table = "RankConfig";
  General().LeaderboardRankConfigs.clear();
  for (auto& row : ReadRows<mc::LeaderboardRankConfig>(table, text)) General().LeaderboardRankConfigs.push_back(*row);
}

// Fills three lookups from one table: group by id, activity by id, and activity id to group id.
// All three are cleared together, so none keeps entries of an earlier text.
void AssetsManager::ParseActivityCarouselConfig(const std::string& text) {
  constexpr const char* table = "ActivityCarouselConfig";
  Activities().ActivityCarouselConfigDic.Clear();
  Activities().ActivityCarouselInfoDic.Clear();
  Activities().ActivityGroupIdDic.Clear();
  for (auto& row : ReadRows<ActivityCarouselConfig>(table, text)) {
    // A row with a group id already taken is skipped together with its activities, so no activity
    // points to a group row that was turned down.
    if (!AddUnique(Activities().ActivityCarouselConfigDic, row->GroupId, row, table, "ActivityCarouselConfigDic")) continue;
    for (const auto& info : row->Activities) {
      if (!info) continue;
      // Passing this check is what allows the plain Add below: both dictionaries end up with the
      // same ids. If activity 7 is listed in groups 1 and 2, it stays with group 1.
      if (!AddUnique(Activities().ActivityCarouselInfoDic, info->Id, info, table, "ActivityCarouselInfoDic")) continue;
      Activities().ActivityGroupIdDic.Add(info->Id, row->GroupId);
    }
  }
}

void AssetsManager::ParseJigsawPuzzleRewardConfig(const std::string& text) {
  constexpr const char* table = "JigsawPuzzleRewardConfig";
  Activities().JigsawPuzzleRewardConfigDic.Clear();
  for (auto& row : ReadRows<ma::JigsawPuzzleRewardConfig>(table, text)) {
    AddUnique(Activities().JigsawPuzzleRewardConfigDic, row->Id, row, table, "JigsawPuzzleRewardConfigDic");
  }
}

// Stores the events by id and adds up their fragments. The total is reset with the dictionary,
// otherwise a second parse would count on top of the first.
void AssetsManager::ParseJigsawPuzzleEventConfig(const std::string& text) {
  constexpr const char* table = "JigsawPuzzleEventConfig";
  Activities().JigsawPuzzleEventConfigDic.Clear();
  Activities().TotalJigsawPuzzleFragmentCount = 0;
  for (auto& row : ReadRows<JigsawPuzzleEventConfig>(table, text)) {
    if (!AddUnique(Activities().JigsawPuzzleEventConfigDic, row->Id, row, table, "JigsawPuzzleEventConfigDic")) continue;
    // Rows turned down as duplicates are not counted. Two accepted events with 9 and 12 infos give
    // a total of 21.
    Activities().TotalJigsawPuzzleFragmentCount += static_cast<int32_t>(row->Infos.size());
  }
  // The jigsaw walks the events by id from 1: a gap or an empty table leaves events unreachable.
  const auto& events = Activities().JigsawPuzzleEventConfigDic;
  if (events.Count() == 0) config::ReportTable(table, "no events; the jigsaw has no fragments to take");
  // The ids are unique, so finding each number from 1 to the count proves there are no others. Ids
  // 1, 2 and 4 give a count of 3, and the search reports 3 as missing. For an empty table the loop
  // does not run.
  for (int32_t id = 1; id <= static_cast<int32_t>(events.Count()); ++id) {
    if (events.Find(id)) continue;
    config::ReportTable(table, "event ids are not 1 to " + std::to_string(events.Count()) + " (" + std::to_string(id) +
                                   " is missing)");
    // One gap is enough to report the table; further gaps are not listed.
    break;
  }
}

void AssetsManager::ParseActivityEventControl(const std::string& text) {
  constexpr const char* table = "ActivityEventControl";
  Activities().ActivityEventControlDic.Clear();
  for (auto& row : ReadRows<ActivityEventControl>(table, text)) {
    AddUnique(Activities().ActivityEventControlDic, row->ActivityId, row, table, "ActivityEventControlDic");
  }
}

// The table's name differs from its target: the rows go to ActivityPropConfigDic, with one row for
// each activity id.
void AssetsManager::ParseActivityEventConfig(const std::string& text) {
  constexpr const char* table = "ActivityEventConfig";
  Activities().ActivityPropConfigDic.Clear();
  for (auto& row : ReadRows<ActivityPropConfig>(table, text)) {
    AddUnique(Activities().ActivityPropConfigDic, row->ActivityId, row, table, "ActivityPropConfigDic");
  }
}

// These rows are kept with the merge tables, not with the activities, and are looked up by
// building id.
void AssetsManager::ParseMergeEventConfig(const std::string& text) {
  constexpr const char* table = "MergeEventConfig";
  Merge()._mergeEventConfigDic.Clear();
  for (auto& row : ReadRows<MergeEventConfig>(table, text)) {
    AddUnique(Merge()._mergeEventConfigDic, row->BuildId, row, table, "_mergeEventConfigDic");
  }
}

}  // namespace Marovia
