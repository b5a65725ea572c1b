/*
 * Groups seasonal rows in dictionaries, some nested by an outer int32_t key, next to cached pass
 * data held through shared pointers. Some of that cached data is not const, so a change made
 * through one holder is seen by all the others.
 */
#pragma once
// The seasonal tables: Halloween, the passes and their seasons, Christmas
// (AssetsManagerTablesSeasonal.cpp fills them). Read through `AssetsManager::Seasonal()`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/collections/DoublyLinkedList.h"
#include "data/assets/ConfigContainers.h"
#include "data/config/PassCacheData.h"
#include "data/config/records/KeyEnums.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

struct SeasonalTables {
  SeasonalTables();
  ~SeasonalTables();
  SeasonalTables(const SeasonalTables&) = delete;
  SeasonalTables& operator=(const SeasonalTables&) = delete;

  ConfigDic<int32_t, Halloween2023Config> halloweenConfigDic;
  sys::Dictionary<int32_t, ConfigDic<HalloweenCardType, HalloweenTimePassConfig>> HalloweenTimePassMemoryConfigDic;
  sys::Dictionary<int32_t, sys::Dictionary<Marovia::EDPassCardType, std::shared_ptr<const EDPassCardConfigCacheData>>>
      EDPassCardConfigCacheDatas;
  // Three keys deep, so a read such as [1][2][type] can miss at each level, and the entry found is
  // mutable.
  sys::Dictionary<int32_t,
                  sys::Dictionary<int32_t, sys::Dictionary<TimePassCardType, std::shared_ptr<TimePassCardCacheConfig>>>>
      SeasonIdTimePassCardConfigDic;
  // Created with the structure, so the list exists, though empty, before loading; replacing the
  // pointer leaves earlier holders on the old list.
  std::shared_ptr<DoublyLinkedList<EDPassCardLvConfig>> EDPassCardLvConfigs =
      std::make_shared<DoublyLinkedList<EDPassCardLvConfig>>();
  sys::Dictionary<PassSeasonType, std::shared_ptr<PassSeasonCacheData>> PassSeasons;
  // A single row, not a dictionary; null until one is assigned.
  ConfigRow<Marovia::ChristmasLeaderboardConfig> ChristmasLeaderboardConfig;
  ConfigDic<int32_t, ChristmasCampConfig> _christmasCampConfigDic;
};

}  // namespace Marovia
