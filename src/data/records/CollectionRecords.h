#pragma once
// Saved records of the collection book, the collected-reward marks, the daily and progression
// rewards and the ship skins.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/time/DateTime.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// ---- collection book ------------------------------------------------------------------------

// The collection state of one role.
struct RoleCollectionSaveData {
  std::vector<int32_t> UnlockEIds;  // unlocked entries
  std::vector<int32_t> NotReadEIds;  // unlocked entries not yet viewed
  bool RedMark = false;
  int32_t Shred = 0;  // shreds of this role

  SYS_JSON_FIELDS(RoleCollectionSaveData, UnlockEIds, NotReadEIds, RedMark, Shred)
  SYS_JSON_HOOKS(RoleCollectionSaveData)
};

// Saved under "RoleCollectionListSaveDataPath".
struct RoleCollectionListSaveData {
  static constexpr const char* SaveKey = "RoleCollectionListSaveDataPath";

  sys::Dictionary<mc::RoleType, std::shared_ptr<RoleCollectionSaveData>> RoleDataDic;
  int32_t UniversalShred = 0;  // shreds usable for any role

  SYS_JSON_FIELDS(RoleCollectionListSaveData, RoleDataDic, UniversalShred)
  SYS_JSON_HOOKS(RoleCollectionListSaveData)
};

// A collection reward: present once the entry is unlocked, IsReward once taken.
struct RewardData {
  bool IsReward = false;

  SYS_JSON_FIELDS(RewardData, IsReward)
  SYS_JSON_HOOKS(RewardData)
};

// The shared behaviour of the four collected-reward records, over their key type.
template <class K>
struct CollectedRewardMap {
  using Map = sys::Dictionary<K, std::shared_ptr<RewardData>>;

  // Adds a waiting reward when the entry earns coins and has none yet.
  static void AddUnlock(Map& map, K key, int32_t rewardCoin) {
    if (rewardCoin >= 1 && !map.ContainsKey(key)) map.Set(key, std::make_shared<RewardData>());
  }
  // The entry must exist (std::out_of_range otherwise).
  static void MarkRewarded(Map& map, K key) { map.At(key)->IsReward = true; }
  static bool GetIsCollectedReward(const Map& map, K key) {
    const auto* entry = map.Find(key);
    return entry && *entry && !(*entry)->IsReward;
  }
  static std::shared_ptr<RewardData> GetCollectedReward(const Map& map, K key) {
    const auto* entry = map.Find(key);
    return entry ? *entry : nullptr;
  }
};

// Saved under "RoleCollectedRewardSaveDataPath".
struct RoleCollectedRewardSaveData {
  static constexpr const char* SaveKey = "RoleCollectedRewardSaveDataPath";
  using Rewards = CollectedRewardMap<mc::RoleType>;

  Rewards::Map RoleCollectedRewardDic;

  void AddUnlockRole(mc::RoleType tempRoleType, int32_t rewardCoin) {
    Rewards::AddUnlock(RoleCollectedRewardDic, tempRoleType, rewardCoin);
  }
  void MarkRewarded(mc::RoleType tempRoleType) { Rewards::MarkRewarded(RoleCollectedRewardDic, tempRoleType); }
  bool GetIsCollectedReward(mc::RoleType tempRoleType) const {
    return Rewards::GetIsCollectedReward(RoleCollectedRewardDic, tempRoleType);
  }
  std::shared_ptr<RewardData> GetCollectedReward(mc::RoleType tempRoleType) const {
    return Rewards::GetCollectedReward(RoleCollectedRewardDic, tempRoleType);
  }

  SYS_JSON_FIELDS(RoleCollectedRewardSaveData, RoleCollectedRewardDic)
  SYS_JSON_HOOKS(RoleCollectedRewardSaveData)
};

// Saved under "PortCollectedRewardSaveDataPath".
struct PortCollectedRewardSaveData {
  static constexpr const char* SaveKey = "PortCollectedRewardSaveDataPath";
  using Rewards = CollectedRewardMap<PortType>;

  Rewards::Map PortCollectedRewardDic;

  void AddUnlockPort(PortType portType, int32_t rewardCoin) {
    Rewards::AddUnlock(PortCollectedRewardDic, portType, rewardCoin);
  }
  void MarkRewarded(PortType portType) { Rewards::MarkRewarded(PortCollectedRewardDic, portType); }
  bool GetIsCollectedReward(PortType portType) const {
    return Rewards::GetIsCollectedReward(PortCollectedRewardDic, portType);
  }
  std::shared_ptr<RewardData> GetCollectedReward(PortType portType) const {
    return Rewards::GetCollectedReward(PortCollectedRewardDic, portType);
  }

  SYS_JSON_FIELDS(PortCollectedRewardSaveData, PortCollectedRewardDic)
  SYS_JSON_HOOKS(PortCollectedRewardSaveData)
};

// Saved under "EventCollectedRewardSaveDataPath".
struct EventCollectedRewardSaveData {
  static constexpr const char* SaveKey = "EventCollectedRewardSaveDataPath";
  using Rewards = CollectedRewardMap<SailingEventType>;

  Rewards::Map EventCollectedRewardDic;

  void AddUnlockEvent(SailingEventType eventType, int32_t rewardCoin) {
    Rewards::AddUnlock(EventCollectedRewardDic, eventType, rewardCoin);
  }
  void MarkRewarded(SailingEventType eventType) { Rewards::MarkRewarded(EventCollectedRewardDic, eventType); }
  bool GetIsCollectedReward(SailingEventType eventType) const {
    return Rewards::GetIsCollectedReward(EventCollectedRewardDic, eventType);
  }
  std::shared_ptr<RewardData> GetCollectedReward(SailingEventType eventType) const {
    return Rewards::GetCollectedReward(EventCollectedRewardDic, eventType);
  }

  SYS_JSON_FIELDS(EventCollectedRewardSaveData, EventCollectedRewardDic)
  SYS_JSON_HOOKS(EventCollectedRewardSaveData)
};

// Saved under "FindGoodsCollectedRewardSaveDataPath".
struct FindGoodsCollectedRewardSaveData {
  static constexpr const char* SaveKey = "FindGoodsCollectedRewardSaveDataPath";
  using Rewards = CollectedRewardMap<SailingEventType>;

  Rewards::Map FindGoodsCollectedRewardDic;

  void AddUnlockFindGoods(SailingEventType goodsType, int32_t rewardCoin) {
    Rewards::AddUnlock(FindGoodsCollectedRewardDic, goodsType, rewardCoin);
  }
  void MarkRewarded(SailingEventType goodsType) { Rewards::MarkRewarded(FindGoodsCollectedRewardDic, goodsType); }
  bool GetIsCollectedReward(SailingEventType goodsType) const {
    return Rewards::GetIsCollectedReward(FindGoodsCollectedRewardDic, goodsType);
  }
  std::shared_ptr<RewardData> GetCollectedReward(SailingEventType goodsType) const {
    return Rewards::GetCollectedReward(FindGoodsCollectedRewardDic, goodsType);
  }

  SYS_JSON_FIELDS(FindGoodsCollectedRewardSaveData, FindGoodsCollectedRewardDic)
  SYS_JSON_HOOKS(FindGoodsCollectedRewardSaveData)
};

// Saved under "PortCollectRedMarkSaveDataPath".
struct PortCollectSaveData {
  static constexpr const char* SaveKey = "PortCollectRedMarkSaveDataPath";

  sys::Dictionary<PortType, bool> PortCollectRedMarkDic;

  SYS_JSON_FIELDS(PortCollectSaveData, PortCollectRedMarkDic)
  SYS_JSON_HOOKS(PortCollectSaveData)
};

// Saved under "EventCollectRedMarkSaveDataPath".
struct EventCollectSaveData {
  static constexpr const char* SaveKey = "EventCollectRedMarkSaveDataPath";

  sys::Dictionary<SailingEventType, bool> EventCollectRedMarkDic;

  SYS_JSON_FIELDS(EventCollectSaveData, EventCollectRedMarkDic)
  SYS_JSON_HOOKS(EventCollectSaveData)
};

// Saved under "FindGoodsCollectRedMarkSaveDataPath".
struct FindGoodsCollectSaveData {
  static constexpr const char* SaveKey = "FindGoodsCollectRedMarkSaveDataPath";

  sys::Dictionary<SailingEventType, bool> FindGoodsCollectRedMarkDic;

  SYS_JSON_FIELDS(FindGoodsCollectSaveData, FindGoodsCollectRedMarkDic)
  SYS_JSON_HOOKS(FindGoodsCollectSaveData)
};

// A collection milestone's gift.
struct CollectGift {
  bool IsCanPickUp = false;
  bool IsPicked = false;

  SYS_JSON_FIELDS(CollectGift, IsCanPickUp, IsPicked)
  SYS_JSON_HOOKS(CollectGift)
};

// Saved under "CollectProgressSaveDataPath".
struct CollectProgressSaveData {
  static constexpr const char* SaveKey = "CollectProgressSaveDataPath";

  sys::Dictionary<int32_t, std::shared_ptr<CollectGift>> CollectProgressDictionary;  // milestone id -> gift

  SYS_JSON_FIELDS(CollectProgressSaveData, CollectProgressDictionary)
  SYS_JSON_HOOKS(CollectProgressSaveData)
};

// ---- daily and progression rewards ----------------------------------------------------------

// Saved under "RewardWheelDataSaveDataPath".
struct RewardWheelSaveData {
  static constexpr const char* SaveKey = "RewardWheelDataSaveDataPath";

  bool isFirstTurn = true;
  sys::DateTime RecordDate;  // today's date when made
  int32_t TurnTimes = 0;
  int32_t CurShowWheelId = -1;
  std::vector<int32_t> curShowWheelRewardIds;

  RewardWheelSaveData();

  SYS_JSON_FIELDS(RewardWheelSaveData, isFirstTurn, RecordDate, TurnTimes, CurShowWheelId, curShowWheelRewardIds)
  SYS_JSON_HOOKS(RewardWheelSaveData)
};

// Saved under "SignDaySaveDataPath".
struct SignDaySaveData {
  static constexpr const char* SaveKey = "SignDaySaveDataPath";

  int32_t CurShowConfigIndex = 0;
  int32_t WeekIndex = 0;
  int32_t SignDayIndex = 0;
  sys::DateTime LastSignTime = sys::DateTime::MinValue();

  SYS_JSON_FIELDS(SignDaySaveData, CurShowConfigIndex, WeekIndex, SignDayIndex, LastSignTime)
  SYS_JSON_HOOKS(SignDaySaveData)
};

// Saved under "GuestLotterySaveDataPath".
struct GuestLotterySaveData {
  static constexpr const char* SaveKey = "GuestLotterySaveDataPath";

  int32_t LotteryCycleCount = 0;
  int32_t StartDiamondCount = 0;
  int32_t StartFreeCount = 0;
  std::shared_ptr<Vosk::DateTimeEx> DailyDT;

  void SetDailyDTToday();
  // A new day: the day's counts start again.
  void Clear();

  SYS_JSON_FIELDS(GuestLotterySaveData, LotteryCycleCount, StartDiamondCount, StartFreeCount, DailyDT)
  SYS_JSON_HOOKS(GuestLotterySaveData)
};

// ---- ship skins -----------------------------------------------------------------------------

// Saved under "MaroviaSkinSaveDataPath".
struct MaroviaSkinSaveData {
  static constexpr const char* SaveKey = "MaroviaSkinSaveDataPath";

  mc::MaroviaSkinType CurSkin = mc::MaroviaSkinType::Original;
  std::shared_ptr<sys::Dictionary<mc::MaroviaSkinDiyPart, mc::MaroviaSkinDiyStyle>> DiySkinDic;
  std::vector<mc::MaroviaSkinType> OwnSkins{mc::MaroviaSkinType::Original};
  std::shared_ptr<sys::Dictionary<mc::MaroviaSkinDiyPart, std::vector<mc::MaroviaSkinDiyStyle>>> OwnDiySkins;

  // A skin other than the original one is owned.
  bool HadBuySkin() const;
  bool HadSkin(mc::MaroviaSkinType skinType) const;

  // Reading appends the file's skins to the constructor's; a skin already listed is not
  // listed again, so the list does not grow by one entry on every load and save (ReadJson).
  SYS_JSON_FIELDS(MaroviaSkinSaveData, CurSkin, DiySkinDic, OwnSkins, OwnDiySkins)
  SYS_JSON_HOOKS(MaroviaSkinSaveData)
};

}  // namespace Marovia
