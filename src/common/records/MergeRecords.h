/*
 * Models two separate saves, one for the merge activity and one for all building boards, each with
 * its own key. The building save maps an integer key to a shared board, and a board maps slot
 * indices to items held by value. An item embeds the box, unlock, sock and key details together,
 * so those parts exist with defaults even when the item does not use them.
 */
#pragma once
// Saved state of the merge activity and of the building merge boards.
#include <cstdint>
#include <memory>

#include "common/enums/GameEnums.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// Saved under "MergeActivitySaveDataPath".
struct MergeActivityData {
  // Saves are looked up by this text, so changing it would leave existing progress behind under
  // the old key.
  static constexpr const char* SaveKey = "MergeActivitySaveDataPath";

  int32_t lv = 1;
  int32_t mergeNum = 0;
  sys::Dictionary<int32_t, mc::MergeRewardState> rewardDic;
  sys::Dictionary<int32_t, int32_t> mergeDrop;
  bool isFistEnterPanel = true;
  // Null until a time is assigned, so check it before reading.
  std::shared_ptr<Vosk::DateTimeEx> mergeActivityTime;
  bool isStartMergeActivityCD = false;
  bool isEndActivity = false;

  SYS_JSON_FIELDS(MergeActivityData, lv, mergeNum, rewardDic, mergeDrop, isFistEnterPanel, mergeActivityTime,
                  isStartMergeActivityCD, isEndActivity)
  SYS_JSON_HOOKS(MergeActivityData)
};

// Box content of a merge box item.
struct BoxRewardInfo {
  mc::GoodsType GoodsType = mc::GoodsType::coin;
  float Value = 0.0f;
  int32_t Multiplier = 0;
  int32_t BoxCountdown = 0;  // seconds the box needs to unlock

  SYS_JSON_FIELDS(BoxRewardInfo, GoodsType, Value, Multiplier, BoxCountdown)
  SYS_JSON_HOOKS(BoxRewardInfo)
};

// Unlock progress of a box, kept apart from BoxRewardInfo, which describes its content and waiting
// time.
struct MergeBoxUnlockInfo {
  mc::MergeBoxState BoxState = mc::MergeBoxState::None;
  // An end moment, not a remaining time; it is null while none has been set.
  std::shared_ptr<Vosk::DateTimeEx> UnlockEndDateTimeEx;

  SYS_JSON_FIELDS(MergeBoxUnlockInfo, BoxState, UnlockEndDateTimeEx)
  SYS_JSON_HOOKS(MergeBoxUnlockInfo)
};

// Embedded by value in MergeDragInfo; zeros are the state of an item that carries no such reward.
struct ChristmasSocksInfo {
  int32_t ChristmasstockingReward = 0;  // contest points
  int32_t ChristmasstockingMultiplier = 0;

  SYS_JSON_FIELDS(ChristmasSocksInfo, ChristmasstockingReward, ChristmasstockingMultiplier)
  SYS_JSON_HOOKS(ChristmasSocksInfo)
};

// Embedded by value in MergeDragInfo; a zero KeyReward is the default.
struct MergeUnlockKeyInfo {
  int32_t KeyReward = 0;

  SYS_JSON_FIELDS(MergeUnlockKeyInfo, KeyReward)
  SYS_JSON_HOOKS(MergeUnlockKeyInfo)
};

// One item on a merge board, saved under its slot index.
struct MergeDragInfo {
  int32_t mergeLv = 0;
  mc::MergeDragState MergeDragState = mc::MergeDragState::None;
  // Null for an item that has no end time.
  std::shared_ptr<Vosk::DateTimeEx> EndDateTimeEx;  // bubbles and advert coins: when they go
  mc::MergeLockCondition MergeLockCondition = mc::MergeLockCondition::None;
  float GoldCoinReward = 0.0f;  // advert coins: a shop-coin multiple
  ::Marovia::BoxRewardInfo BoxRewardInfo;
  ::Marovia::MergeBoxUnlockInfo MergeBoxUnlockInfo;
  ::Marovia::ChristmasSocksInfo ChristmasSocksInfo;
  ::Marovia::MergeUnlockKeyInfo MergeUnlockKeyInfo;

  SYS_JSON_FIELDS(MergeDragInfo, mergeLv, MergeDragState, EndDateTimeEx, MergeLockCondition, GoldCoinReward,
                  BoxRewardInfo, MergeBoxUnlockInfo, ChristmasSocksInfo, MergeUnlockKeyInfo)
  SYS_JSON_HOOKS(MergeDragInfo)
};

// One building merge board.
struct BuildingMergeInfo {
  int32_t lv = 1;
  // NewMergeData() sets the same starting values for lv and mergeNum; keep the two places in step,
  // or first and later rounds will start differently.
  int32_t mergeNum = 5;
  int32_t BId = 0;
  mc::BuildingType BType = mc::BuildingType::None;
  sys::Dictionary<int32_t, mc::MergeRewardState> rewardDic;
  sys::Dictionary<int32_t, MergeDragInfo> mergeDrop;  // slot index to item
  int32_t CollectBuff = 0;
  bool isFistEnterPanel = true;
  // Survives NewMergeData(), as does isStartBuildingMergeCD, so a new round does not end a running
  // cooldown.
  std::shared_ptr<Vosk::DateTimeEx> buildingMergeCDTime;
  bool isStartBuildingMergeCD = false;
  bool isBuildingMergeEnd = false;
  int32_t mergeAdCount = 0;
  int32_t boxOutputCount = 0;
  int32_t xmaxTimesCount = 0;
  // From here on the plain name means this member inside the struct, so the enum needs its mc::
  // prefix, as in mergeRoundState below.
  mc::BuildingMergeState BuildingMergeState = mc::BuildingMergeState::None;
  // Counts from 1 and is raised by NewMergeData().
  int32_t mergeRound = 1;
  mc::BuildingMergeState mergeRoundState = mc::BuildingMergeState::None;

  // Zeroes two of the three counters; xmaxTimesCount has its own reset, so the two can be cleared
  // at different moments.
  void Clear() {
    mergeAdCount = 0;
    boxOutputCount = 0;
  }
  void ClearXmaxData() { xmaxTimesCount = 0; }
  // Starts the next round.
  void NewMergeData();

  SYS_JSON_FIELDS(BuildingMergeInfo, lv, mergeNum, BId, BType, rewardDic, mergeDrop, CollectBuff, isFistEnterPanel,
                  buildingMergeCDTime, isStartBuildingMergeCD, isBuildingMergeEnd, mergeAdCount, boxOutputCount,
                  xmaxTimesCount, BuildingMergeState, mergeRound, mergeRoundState)
  SYS_JSON_HOOKS(BuildingMergeInfo)
};

// Saved under "BuildingMergeSaveDataPath".
struct BuildingMergeData {
  static constexpr const char* SaveKey = "BuildingMergeSaveDataPath";

  int32_t MergeUnlockKey = 0;  // merge keys held
  // Values are shared pointers: a board taken from here and changed is changed in the save data as
  // well, and an entry may be null.
  sys::Dictionary<int32_t, std::shared_ptr<BuildingMergeInfo>> BuildingMergeInfoDic;

  SYS_JSON_FIELDS(BuildingMergeData, MergeUnlockKey, BuildingMergeInfoDic)
  SYS_JSON_HOOKS(BuildingMergeData)
};

}  // namespace Marovia
