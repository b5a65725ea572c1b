#pragma once
// In-memory forms of the pass tables, built by the configuration loader from their rows and
// shared read-only by the pass features.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/collections/DoublyLinkedList.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "runtime/collections/Dictionary.h"

namespace Marovia {

// The goods kinds a level pass row may hold: those its grant and its icons know (some grant
// nothing). A row of another kind would fail halfway through a grant.
bool IsLevelPassRewardKind(mc::GoodsType type);

// One card (free or VIP) of a level pass season, its rewards by level.
struct EDPassCardConfigCacheData {
  int32_t SeasonId = 0;
  Marovia::EDPassCardType EDPassCardType{};
  mc::CostType CostType{};
  std::string InappId;
  int32_t Off = 0;
  int32_t Value = 0;
  float Price = 0.0f;
  sys::Dictionary<int32_t, Marovia::RewardConfigInfos> RewardConfigInfos;

  EDPassCardConfigCacheData() = default;
  // Copies the card's fields and indexes its rewards by level; a level met twice is logged and
  // the card's later rewards are dropped. A reward of a kind the pass does not know is logged and
  // left out of its level, so a claim never stops halfway.
  explicit EDPassCardConfigCacheData(const EDPassCardConfig& config);
};

// One day card of the online-time pass; its rewards by gift bag id, head to tail in table order.
struct TimePassCardCacheConfig {
  std::string TxtDayName;
  std::string DayTagIcon;
  std::string DayCardIcon;
  int32_t Day = 0;
  int32_t SeasonId = 0;
  TimePassCardType IsVip{};
  mc::CostType CostType{};
  std::string InappId;
  float Price = 0.0f;
  std::shared_ptr<DoublyLinkedList<TimePassCardRewardInfo>> DayLinkedListRewardInfos;

  void InitLinkedListRewardInfos(const std::vector<TimePassCardRewardInfo>& infos);
};

// The seasons of one pass kind, by season id, head to tail in table order.
struct PassSeasonCacheData {
  PassSeasonType Type{};
  int32_t UnLockLevel = 0;
  std::shared_ptr<DoublyLinkedList<PassSeasonInfo>> PassSeasonsDoublyLinkedList;

  void InitList(const std::vector<PassSeasonInfo>& infos);
};

}  // namespace Marovia
