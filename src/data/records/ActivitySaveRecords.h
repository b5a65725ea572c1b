#pragma once
// Saved records of the limited-time activities that the save model owns (grid dig, bottle sort,
// race, jigsaw) and of the growth fund. The rotation and merge records are in
// common/records.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/time/TimeSpan.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// ---- grid dig -------------------------------------------------------------------------------

SYS_ENUM(BoxState, int32_t, none = 0, NoUnlock = 1, Unlock = 2, Claimed = 3)

// Saved under "OpenGridActivitySaveDataPath".
struct OpenGridActivityData {
  static constexpr const char* SaveKey = "OpenGridActivitySaveDataPath";
  static constexpr int32_t BoxCount = 5;

  int32_t lv = 1;
  int32_t ShovelNum = 0;
  sys::Dictionary<int32_t, BoxState> OpenBoxState;  // chest index 0..4 -> state
  std::vector<int32_t> EliminateGrid;  // dug cells, in digging order
  std::vector<std::vector<int32_t>> GemOccupyIndex;  // cells of each gem of the board
  int32_t completeCount = 0;
  bool isMaxLv = false;
  bool isFistEnterPanel = true;
  int32_t UseShovelCount = 0;
  bool isRefreshData = false;
  std::shared_ptr<Vosk::DateTimeEx> gridActivityTime;  // end of the cool-down after buying shovels
  bool isStartGridActivityCD = false;

  // Adds every chest 0..4 that is missing, in state none. True when one was added.
  bool InitBoxes();

  SYS_JSON_FIELDS(OpenGridActivityData, lv, ShovelNum, OpenBoxState, EliminateGrid, GemOccupyIndex, completeCount,
                  isMaxLv, isFistEnterPanel, UseShovelCount, isRefreshData, gridActivityTime, isStartGridActivityCD)
  SYS_JSON_HOOKS(OpenGridActivityData)
};

// ---- bottle sort ----------------------------------------------------------------------------

SYS_ENUM(BottleState, int32_t, None = 0, Occupy = 1, Right = 2, Mistake = 3)

SYS_ENUM(GraffitiShape, int32_t, None = 0, GraffitiShape1 = 1, GraffitiShape2 = 2, GraffitiShape3 = 3, GraffitiShape4 = 4)

// The state of one slot of a row.
struct BottleInfo {
  Marovia::BottleState BottleState = Marovia::BottleState::None;
  Marovia::GraffitiShape GraffitiShape = Marovia::GraffitiShape::None;
  int32_t transID = 0;  // the colour poured, 0 when none

  SYS_JSON_FIELDS(BottleInfo, BottleState, GraffitiShape, transID)
  SYS_JSON_HOOKS(BottleInfo)
};

// One placement of the unjudged row.
struct BottleClickData {
  int32_t TransID = 0;  // colour poured
  int32_t SortKey = 0;  // colour the slot expects

  SYS_JSON_FIELDS(BottleClickData, TransID, SortKey)
  SYS_JSON_HOOKS(BottleClickData)
};

// A row: expected colour -> slot, in slot order (insertion order is the level's hidden order).
using BottleRow = sys::Dictionary<int32_t, std::shared_ptr<BottleInfo>>;

// Saved under "PuzzleMatchSaveDataPath".
struct PuzzleMatchData {
  static constexpr const char* SaveKey = "PuzzleMatchSaveDataPath";

  int32_t lv = 1;
  BottleRow NowSortDic;
  std::vector<BottleRow> SortList;  // judged rows, oldest first
  sys::Dictionary<int32_t, BottleClickData> NewBottleInfosDic;  // slot index -> placement
  int32_t BottleNum = 0;
  bool isFistEnterPanel = true;
  std::shared_ptr<Vosk::DateTimeEx> bottleActivityTime;
  bool isStartBottleActivityCD = false;

  SYS_JSON_FIELDS(PuzzleMatchData, lv, NowSortDic, SortList, NewBottleInfosDic, BottleNum, isFistEnterPanel,
                  bottleActivityTime, isStartBottleActivityCD)
  SYS_JSON_HOOKS(PuzzleMatchData)
};

// ---- race -----------------------------------------------------------------------------------

// One racer.
struct LeaderboardPlayerData {
  mc::LeaderboardAIType AIType = mc::LeaderboardAIType::Player;
  int32_t ID = 0;  // 0 the player, 1..4 the rivals
  int32_t NameId = 0;
  mc::PlayerHeadType HeadType = static_cast<mc::PlayerHeadType>(0);
  mc::MaroviaSkinType MaroviaSkin = mc::MaroviaSkinType::Original;
  int32_t Ranking = 0;  // 0 first .. 4 last
  int32_t PointsRanking = 0;
  float PreProgress = 0.0f;
  float CurProgress = 0.0f;
  BigNum PreEarnCash;
  BigNum CurEarnCash;

  LeaderboardPlayerData() = default;
  LeaderboardPlayerData(mc::LeaderboardAIType aiType, int32_t id) : AIType(aiType), ID(id), Ranking(id + 1) {}

  void SetPreData() {
    PreProgress = CurProgress;
    PreEarnCash = CurEarnCash;
  }
  void Clear();
  // The shown cash from the progress: at the line a finishing bonus by place is added (0: 7-12 %,
  // 1: 4-7 %, 2: 2-4 %, 3: 0.5-2 %).
  void SetCurEarnCash(const BigNum& target);

  SYS_JSON_FIELDS(LeaderboardPlayerData, AIType, ID, NameId, HeadType, MaroviaSkin, Ranking, PointsRanking,
                  PreProgress, CurProgress, PreEarnCash, CurEarnCash)
  SYS_JSON_HOOKS(LeaderboardPlayerData)
};

// A points range of one rank; Max -1 has no upper end.
struct LeaderboardRangeInfo {
  int32_t Rank = 0;
  int32_t Min = 0;
  int32_t Max = 0;

  bool IsWithinRange(int32_t points) const { return Min <= points && (points < Max || Max == -1); }

  SYS_JSON_FIELDS(LeaderboardRangeInfo, Rank, Min, Max)
  SYS_JSON_HOOKS(LeaderboardRangeInfo)
};

// Saved under "LeaderboardSaveDataPath".
struct LeaderboardSaveData {
  static constexpr const char* SaveKey = "LeaderboardSaveDataPath";

  int32_t Round = -1;  // row of the race table, 0-based
  int32_t RoundId = 0;
  int32_t Points = 0;
  int32_t OnlineTime = 0;  // minutes
  int32_t OnlineTimer = 0;  // seconds toward the next minute
  int32_t AdCount = 0;
  int32_t SpendDiamonds = 0;
  BigNum TargetCash;
  BigNum EarnCash;
  std::vector<std::shared_ptr<LeaderboardRangeInfo>> PointsInfos;
  std::shared_ptr<Vosk::DateTimeEx> StartTime;
  int32_t Duration = 0;  // seconds
  mc::LeaderboardStatus Status = mc::LeaderboardStatus::WaitToOpen;
  std::shared_ptr<LeaderboardPlayerData> PlayerData;
  std::vector<std::shared_ptr<LeaderboardPlayerData>> AIDatas;
  int32_t NextRoundCdTime = 0;  // seconds
  std::shared_ptr<Vosk::DateTimeEx> EndTime;
  bool SimulateCompleteMark = false;
  float CheckTimer = 0.0f;
  float CheckTime = 0.0f;
  mc::LeaderboardSimulateMode SimulateMode = mc::LeaderboardSimulateMode::None;
  bool NeedUpdateAIData = false;
  BigNum PrePlayerEarnMark;
  int32_t LastRoundRanking = 0;

  LeaderboardSaveData();

  // End time plus the pause between rounds minus now; zero without an end time.
  sys::TimeSpan NextRoundRemainingTime() const;
  bool IsNextRoundPreviewExpired() const { return NextRoundRemainingTime().TotalSeconds() <= 0; }
  // Start plus the round's length minus now; zero without a start.
  sys::TimeSpan RemainingTimeTs() const;
  bool IsExpired() const { return RemainingTimeTs().TotalSeconds() < 0; }
  bool IsReachTheTarget() const { return EarnCash >= TargetCash; }
  // Share of the round gone (above 1 once expired); 0 without a start or a length.
  float TimeProgress() const;
  float PointsProgress(int32_t targetPoints) const;
  // Earned over target, 0..1 (0 without a target).
  float PlayerCashProgress() const;
  bool IsPlayerRankInTarget() const { return PlayerData && PlayerData->Ranking < 3; }
  bool IsPlayerPointsRankInTarget() const { return PlayerData && PlayerData->PointsRanking < 3; }
  void CalcUserRank();

  SYS_JSON_FIELDS(LeaderboardSaveData, Round, RoundId, Points, OnlineTime, OnlineTimer, AdCount, SpendDiamonds,
                  TargetCash, EarnCash, PointsInfos, StartTime, Duration, Status, PlayerData, AIDatas,
                  NextRoundCdTime, EndTime, SimulateCompleteMark, CheckTimer, CheckTime, SimulateMode,
                  NeedUpdateAIData, PrePlayerEarnMark, LastRoundRanking)
  SYS_JSON_HOOKS(LeaderboardSaveData)
};

// ---- jigsaw ---------------------------------------------------------------------------------

// Saved under "JigsawPuzzleSaveDataPath".
struct JigsawPuzzleSaveData {
  static constexpr const char* SaveKey = "JigsawPuzzleSaveDataPath";

  std::vector<int32_t> FragmentCompleteIds;  // placed on the board
  std::vector<int32_t> FragmentCollectIds;  // taken, not yet placed
  std::vector<int32_t> RewardIds;  // line rewards paid
  bool CollectAllFragment = false;
  int32_t TakeId = 1;  // the next jigsaw event
  bool isGetLastReward = false;

  bool IsFragmentCollect(int32_t fragmentID) const;
  bool IsFragmentComplete(int32_t fragmentID) const;
  bool IsRewardReceived(int32_t rewardID) const;

  SYS_JSON_FIELDS(JigsawPuzzleSaveData, FragmentCompleteIds, FragmentCollectIds, RewardIds, CollectAllFragment, TakeId,
                  isGetLastReward)
  SYS_JSON_HOOKS(JigsawPuzzleSaveData)
};

// ---- growth fund ----------------------------------------------------------------------------

// The claim state of one row of the fund.
struct PassCardGetStateSaveData {
  mc::CostType CostTCostType = static_cast<mc::CostType>(0);
  Marovia::PassCardType PassCardType = Marovia::PassCardType::Normal;
  int32_t GiftBagId = 0;
  bool isCanGet = false;
  bool isGeted = false;
  int32_t Lv = 0;

  SYS_JSON_FIELDS(PassCardGetStateSaveData, CostTCostType, PassCardType, GiftBagId, isCanGet, isGeted, Lv)
  SYS_JSON_HOOKS(PassCardGetStateSaveData)
};

// Saved under "PassCardSaveDataPath". The rows are written through the accessor's name
// "GetPassCardGiftData", after the two plain members.
struct PassCardSaveData {
  static constexpr const char* SaveKey = "PassCardSaveDataPath";
  using GiftData = sys::Dictionary<Marovia::PassCardType, std::vector<std::shared_ptr<PassCardGetStateSaveData>>>;

  int32_t passAnimaLv = 2;  // the level the fund panel last showed
  bool isShowPanel = true;  // not yet opened automatically

  GiftData& GetPassCardGiftData() { return _passCardGiftData; }
  const GiftData& GetPassCardGiftData() const { return _passCardGiftData; }

  // Appends a row to the tier's list (never replaces one).
  void Add(Marovia::PassCardType type, mc::CostType costType, int32_t giftId, bool isCanGet, bool isGeted, int32_t lv);
  // The tier's row at a list index; null when the tier has no list or the index is outside it.
  std::shared_ptr<PassCardGetStateSaveData> GetItemData(Marovia::PassCardType type, int32_t index) const;

  SYS_JSON_FIELDS_EX(PassCardSaveData, (passAnimaLv), (isShowPanel), (_passCardGiftData, ReadWrite, "GetPassCardGiftData"))
  SYS_JSON_HOOKS(PassCardSaveData)

 private:
  GiftData _passCardGiftData;
};

}  // namespace Marovia
