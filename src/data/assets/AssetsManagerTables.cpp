// The general configuration tables: their queue and their keys (parse steps: AssetsManagerTables*.cpp).
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"
#include "data/assets/GeneralTables.h"
#include "engine/resources/TextAsset.h"
#include "framework/res/ResSubSystem.h"

namespace Marovia {

using config::ReportTable;

namespace {

// Queues a table's text load; `onText` gets the text, `onMissing` (may be null) runs when the
// text cannot be had. Both are reported by name first.
void LoadTableText(Vosk::ResSubSystem* res, const std::string& jsonName, const std::string& key,
                   std::function<void(const std::string&)> onText, std::function<void()> onMissing) {
  // Here onMissing runs inside this call, before it returns. In the other failure case it runs
  // from the load's callback, so callers must cope with both timings.
  if (!res) {
    ReportTable(jsonName, "no asset set to load \"" + key + "\" from; the table is read as empty");
    if (onMissing) onMissing();
    return;
  }
  res->LoadAssetAsync<engine::TextAsset>(
      key, [jsonName, key, onText = std::move(onText),
            onMissing = std::move(onMissing)](engine::Ref<engine::TextAsset> asset) {
        if (!asset) {
          ReportTable(jsonName, "\"" + key + "\" could not be loaded; the table is read as empty");
          if (onMissing) onMissing();
          return;
        }
        if (onText) onText(asset->text());
      });
}

}  // namespace

// Names the tables that have a second file for merge unlock type 1. JsonFileKey adds "_B" for
// these names and no others, so a name added here needs a matching "_B" file.
const std::unordered_set<std::string>& AssetsManager::SchemeBConfigs() {
  static const std::unordered_set<std::string> names{"Commodity", "MergeOpenOrder", "MergeReward"};
  return names;
}

// The single list behind queueing, name lookup and parsing. Each row ties a file name, without
// folder and extension, to its parse step; the last value marks the mission tables, which
// LoadTaskConfig queues as a group. A new table needs a row here to be loaded at start. The order
// of the rows is the order of queueing.
const std::vector<AssetsManager::TableEntry>& AssetsManager::GeneralTables() {
  static const std::vector<TableEntry> tables{
      {"AnimationConfig", &AssetsManager::ParseAnimationConfig, false},
      {"BuildingUpgradeConfig", &AssetsManager::ParseBuildingUpgradeConfig, false},
      {"LevelExpConfig", &AssetsManager::ParseLevelExpConfig, false},
      {"TaskData", &AssetsManager::ParseTaskData, true},
      {"TaskDailyData", &AssetsManager::ParseTaskDailyData, true},
      {"ChapteReward", &AssetsManager::ParseChapteReward, true},
      {"TaskDailyReward", &AssetsManager::ParseTaskDailyReward, true},
      {"GoodsConfig", &AssetsManager::ParseGoodsConfig, false},
      {"PassConfig", &AssetsManager::ParsePassConfig, false},
      {"GiftConfig", &AssetsManager::ParseGiftConfig, false},
      {"SelectableConfig", &AssetsManager::ParseSelectableConfig, false},
      {"DailyConfig", &AssetsManager::ParseDailyConfig, false},
      {"EndlessConfig", &AssetsManager::ParseEndlessConfig, false},
      {"PiggyBankConfig", &AssetsManager::ParsePiggyBankConfig, false},
      {"GiftTimeConfig", &AssetsManager::ParseGiftTimeConfig, false},
      {"GiftLimitationConfig", &AssetsManager::ParseGiftLimitationConfig, false},
      {"RoleCollectionData", &AssetsManager::ParseRoleCollectionData, false},
      {"DIYItemConfig", &AssetsManager::ParseDIYItemConfig, false},
      {"PortData", &AssetsManager::ParsePortData, false},
      {"MaroviaSkinConfig", &AssetsManager::ParseMaroviaSkinConfig, false},
      {"EventControl", &AssetsManager::ParseEventControl, false},
      {"FloorUnlockHintItemConfig", &AssetsManager::ParseFloorUnlockHintItemConfig, false},
      {"EventCollectionData", &AssetsManager::ParseEventCollectionData, false},
      {"PortCollectionData", &AssetsManager::ParsePortCollectionData, false},
      {"ArticleCollectionData", &AssetsManager::ParseArticleCollectionData, false},
      {"Iconcollectionprogress", &AssetsManager::ParseIconcollectionprogress, false},
      {"OfflineRevenue", &AssetsManager::ParseOfflineRevenue, false},
      {"EmployeeConfig", &AssetsManager::ParseEmployeeConfig, false},
      {"Turntable", &AssetsManager::ParseTurntable, false},
      {"Activity", &AssetsManager::ParseActivity, false},
      {"Commodity", &AssetsManager::ParseCommodity, false},
      {"BuildingUnlocking", &AssetsManager::ParseBuildingUnlocking, false},
      {"RecruitData", &AssetsManager::ParseRecruitData, false},
      {"AccumulatedSolicitation", &AssetsManager::ParseAccumulatedSolicitation, false},
      {"FloorUnlocking", &AssetsManager::ParseFloorUnlocking, false},
      {"ReturnConfig", &AssetsManager::ParseReturnConfig, false},
      {"ManageConfig", &AssetsManager::ParseManageConfig, false},
      {"HalloweenConfig", &AssetsManager::ParseHalloweenConfig, false},
      {"OfflineLvUp", &AssetsManager::ParseOfflineLvUp, false},
      {"SocialMediaConfig", &AssetsManager::ParseSocialMediaConfig, false},
      {"PortInvestData", &AssetsManager::ParsePortInvestData, false},
      {"RankConfig", &AssetsManager::ParseRankConfig, false},
      {"QuestionnaireSurveyData", &AssetsManager::ParseQuestionnaireSurveyData, false},
      {"ActivityCarouselConfig", &AssetsManager::ParseActivityCarouselConfig, false},
      {"JigsawPuzzleRewardConfig", &AssetsManager::ParseJigsawPuzzleRewardConfig, false},
      {"JigsawPuzzleEventConfig", &AssetsManager::ParseJigsawPuzzleEventConfig, false},
      {"ActivityEventControl", &AssetsManager::ParseActivityEventControl, false},
      {"ActivityEventConfig", &AssetsManager::ParseActivityEventConfig, false},
      {"MergeEventConfig", &AssetsManager::ParseMergeEventConfig, false},
      {"LeaderboardAIConfig", &AssetsManager::ParseLeaderboardAIConfig, false},
      {"AINames", &AssetsManager::ParseAINames, false},
      {"LeaderboardAIProLimit", &AssetsManager::ParseLeaderboardAIProLimit, false},
      {"JigsawPuzzleCheckConfig", &AssetsManager::ParseJigsawPuzzleCheckConfig, false},
      {"RankReward", &AssetsManager::ParseRankReward, false},
      {"OpenBoxReward", &AssetsManager::ParseOpenBoxReward, false},
      {"MergeReward", &AssetsManager::ParseMergeReward, false},
      {"MergeOpenOrder", &AssetsManager::ParseMergeOpenOrder, false},
      {"FruitConfig", &AssetsManager::ParseFruitConfig, false},
      {"HeadSculpture", &AssetsManager::ParseHeadSculpture, false},
      {"HalloweenPassConfig", &AssetsManager::ParseHalloweenPassConfig, false},
      {"EDPassCardConfig", &AssetsManager::ParseEDPassCardConfig, false},
      {"TimePassConfig", &AssetsManager::ParseTimePassConfig, false},
      {"EDPassCardLvConfig", &AssetsManager::ParseEDPassCardLvConfig, false},
      {"PassSeason", &AssetsManager::ParsePassSeason, false},
      {"ChristmasLeaderboard", &AssetsManager::ParseChristmasLeaderboard, false},
      {"ChristmasCamp", &AssetsManager::ParseChristmasCamp, false},
  };
  return tables;
}

// Collects the names on the first call and returns the same list from then on. It is built from
// GeneralTables, so the two cannot drift apart.
const std::vector<std::string>& AssetsManager::GeneralTableNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& t : GeneralTables()) out.emplace_back(t.name);
    return out;
  }();
  return names;
}

// Runs the parse step of one table on a text the caller already has. The name must match exactly,
// including case; for an unknown name nothing is parsed and the result is false. Noting an
// unreadable table as a required failure is done in QueueTable, not here.
bool AssetsManager::ParseTable(std::string_view jsonName, const std::string& text) {
  for (const auto& t : GeneralTables()) {
    if (jsonName == t.name) {
      (this->*t.parse)(text);
      return true;
    }
  }
  return false;
}

// ---- queue -------------------------------------------------------------------------------------

void AssetsManager::LoadAllJson() {
  // LoadTaskConfig queues all mission tables in one go, so it may run once here. Without this flag
  // each of the four mission rows would call it, and 16 loads would be queued instead of 4.
  bool missionsQueued = false;
  for (const auto& t : GeneralTables()) {
    if (t.mission) {
      if (!missionsQueued) LoadTaskConfig();
      missionsQueued = true;
      // Mission rows must not reach QueueTable below, since LoadTaskConfig has queued them
      // already.
      continue;
    }
    QueueTable(t);
  }
}

// Queues just the rows marked as mission tables, in list order. LoadAllJson calls it when it meets
// the first of them.
void AssetsManager::LoadTaskConfig() {
  for (const auto& t : GeneralTables()) {
    if (t.mission) QueueTable(t);
  }
}

// Queues one table: the text is loaded under its key and handed to the parse step when it arrives.
// The tables are therefore not filled yet when this returns, unless there is no asset set, in
// which case the empty list is parsed at once.
void AssetsManager::QueueTable(const TableEntry& entry) {
  // The parse step is copied out of the entry, so the callback does not need the entry later.
  ParseStep parse = entry.parse;
  // The load may finish after the manager is gone; run tests this reference before it calls the
  // parse step.
  engine::Ref<AssetsManager> alive(this);
  // A table whose file cannot be read is read as an empty list, so every table ends in the state
  // its parse step gives an empty table (a default record for the first-row tables, never null).
  // A text that is there but does not read as rows is treated as a missing table: the start stops.
  const std::string key = JsonFileKey(entry.name);
  // One function serves both outcomes: it gets the loaded text, or "[]" when there is none. Both
  // therefore pass the same checks and the same parse step. The key is captured as it was at
  // queueing, so the failure note names the file that was really asked for.
  auto run = [this, parse, alive, key](const std::string& text) {
    if (!alive) return;
    // This has to exist before the parse step runs, because its names are read right afterwards to
    // tell whether this table could be read.
    config::UnreadableTables unreadable;
    (this->*parse)(text);
    if (!unreadable.Names().empty()) NoteRequiredFailure(key + " (unreadable)");
  };
  LoadTableText(resSubSystem, entry.name, key, run, [run] { run("[]"); });
}

// Builds the load key from folder, name and ending. With type 1, "MergeReward" becomes ConfigPath
// followed by "MergeReward_B.json". With any other type, or for a name outside SchemeBConfigs such
// as "GoodsConfig", the plain name is used.
std::string AssetsManager::JsonFileKey(const std::string& jsonName, int32_t mergeUnlockType) {
  std::string name = jsonName;
  if (mergeUnlockType == 1 && SchemeBConfigs().count(jsonName)) name += "_B";
  return std::string(ConfigPath) + name + ".json";
}

// Uses the unlock type at the time of the call. A table queued before the type changes keeps its
// old key and must be queued again to get the other file.
std::string AssetsManager::JsonFileKey(const std::string& jsonName) const {
  return JsonFileKey(jsonName, MergeUnlockType());
}

// Hands the raw text to cb without parsing it. No substitute is given for a missing file: the
// failure is reported and cb is not called, so a caller must not rely on cb to learn that the load
// has ended.
void AssetsManager::LoadJsonFile(const std::string& jsonName, std::function<void(const std::string&)> cb) {
  LoadTableText(resSubSystem, jsonName, JsonFileKey(jsonName), std::move(cb), nullptr);
}

}  // namespace Marovia
