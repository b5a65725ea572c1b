// Parse steps of the general tables: seasonal event and pass tables.
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"
#include "data/assets/SeasonalTables.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;
using config::ReportTable;

// Loads the guest lottery prizes and the seasonal events with their passes. The tables are treated
// in three ways. Some dictionaries refuse a repeated key, pass entries that are built up field by
// field let a later row overwrite an earlier one, and two configurations take just the first row
// and fall back to an empty object. Nested dictionaries are keyed from the outside in, by season
// or day and then by card kind or VIP state.
void AssetsManager::ParseFruitConfig(const std::string& text) {
  constexpr const char* table = "FruitConfig";
  auto rows = ReadRows<Marovia::GuestLotteryPrizeConfig>(table, text);
  if (rows.empty()) {
    ReportTable(table, "no row; the guest lottery gets an empty prize table");
    // An empty object instead of a null pointer, so readers can follow the pointer without a
    // check. The previous prizes do not stay in force.
    Activities().GuestLotteryPrizeConfig = std::make_shared<const Marovia::GuestLotteryPrizeConfig>();
    return;
  }
  // Only the first row counts; with three rows the other two are ignored.
  Activities().GuestLotteryPrizeConfig = rows.front();
}

void AssetsManager::ParseHalloweenConfig(const std::string& text) {
  constexpr const char* table = "HalloweenConfig";
  Seasonal().halloweenConfigDic.Clear();
  for (auto& row : ReadRows<Halloween2023Config>(table, text)) {
    AddUnique(Seasonal().halloweenConfigDic, row->ID, row, table, "halloweenConfigDic");
  }
}

void AssetsManager::ParseHalloweenPassConfig(const std::string& text) {
  constexpr const char* table = "HalloweenPassConfig";
  Seasonal().HalloweenTimePassMemoryConfigDic.Clear();
  for (auto& row : ReadRows<HalloweenTimePassConfig>(table, text)) {
    row->FillPayID();
    // Rows with the same Days but another IsVip stand side by side, so a day can have a free and a
    // VIP reward.
    Seasonal().HalloweenTimePassMemoryConfigDic[row->Days].Set(row->IsVip, row);  // a later row replaces
  }
}

void AssetsManager::ParseEDPassCardConfig(const std::string& text) {
  constexpr const char* table = "EDPassCardConfig";
  Seasonal().EDPassCardConfigCacheDatas.Clear();
  for (auto& row : ReadRows<EDPassCardConfig>(table, text)) {
    // The card type must be unique within its season only, so two seasons can both have a card of
    // the same type. What is stored is an object built from the row, not the row itself.
    AddUnique(Seasonal().EDPassCardConfigCacheDatas[row->SeasonId], row->EDPassCardType,
              std::make_shared<const EDPassCardConfigCacheData>(*row), table, "EDPassCardConfigCacheDatas");
  }
}

void AssetsManager::ParseTimePassConfig(const std::string& text) {
  constexpr const char* table = "TimePassConfig";
  Seasonal().SeasonIdTimePassCardConfigDic.Clear();
  for (auto& row : ReadRows<TimePassConfig>(table, text)) {
    // A reference to the slot itself, so the object made below is stored at once. A second row
    // with the same season, day and IsVip finds that object and writes over its fields.
    auto& entry = Seasonal().SeasonIdTimePassCardConfigDic[row->SeasonId][row->Days][row->IsVip];
    if (!entry) entry = std::make_shared<TimePassCardCacheConfig>();
    entry->Day = row->Days;
    entry->SeasonId = row->SeasonId;
    entry->IsVip = row->IsVip;
    entry->CostType = row->CostType;
    entry->InappId = row->InappId;
    entry->Price = row->Price;
    entry->TxtDayName = row->TxtDayName;
    entry->DayTagIcon = row->DayTagIcon;
    entry->DayCardIcon = row->DayCardIcon;
    entry->InitLinkedListRewardInfos(row->Infos);
  }
}

void AssetsManager::ParseEDPassCardLvConfig(const std::string& text) {
  constexpr const char* table = "EDPassCardLvConfig";
  // Makes a new list instead of emptying the old one, so code that still holds the former pointer
  // keeps its list unchanged.
  Seasonal().EDPassCardLvConfigs = std::make_shared<DoublyLinkedList<EDPassCardLvConfig>>();
  for (auto& row : ReadRows<EDPassCardLvConfig>(table, text)) Seasonal().EDPassCardLvConfigs->Append(*row, row->Level);
}

void AssetsManager::ParsePassSeason(const std::string& text) {
  constexpr const char* table = "PassSeason";
  Seasonal().PassSeasons.Clear();
  for (auto& row : ReadRows<PassSeason>(table, text)) {
    // One entry per Type, again through a reference to the slot. Should two rows of a Type give
    // the levels 5 and 8, UnLockLevel ends at 8.
    auto& entry = Seasonal().PassSeasons[row->Type];
    if (!entry) entry = std::make_shared<PassSeasonCacheData>();
    entry->UnLockLevel = row->Level;
    entry->Type = row->Type;
    entry->InitList(row->Infos);
  }
}

void AssetsManager::ParseChristmasLeaderboard(const std::string& text) {
  constexpr const char* table = "ChristmasLeaderboard";
  auto rows = ReadRows<Marovia::ChristmasLeaderboardConfig>(table, text);
  if (rows.empty()) {
    ReportTable(table, "no row; the contest gets an empty configuration");
    // As with the lottery, readers get an object with default content and not a null pointer or
    // last time's contest.
    Seasonal().ChristmasLeaderboardConfig = std::make_shared<const Marovia::ChristmasLeaderboardConfig>();
    return;
  }
  Seasonal().ChristmasLeaderboardConfig = rows.front();
}

void AssetsManager::ParseChristmasCamp(const std::string& text) {
  constexpr const char* table = "ChristmasCamp";
  Seasonal()._christmasCampConfigDic.Clear();
  for (auto& row : ReadRows<ChristmasCampConfig>(table, text)) {
    AddUnique(Seasonal()._christmasCampConfigDic, row->CampCoherence, row, table, "_christmasCampConfigDic");
  }
}

}  // namespace Marovia
