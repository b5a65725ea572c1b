#pragma once
// Rows of the limited-time activity tables: activity items, merge events, jigsaw, grid chests and
// the leaderboard race. Every field starts at 0, false or empty, which is what a key missing from
// the file leaves. The race and jigsaw line rows belong to the activity module's namespace, the
// race round row to the common one.
#include <cstdint>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

namespace mc = MaroviaCommon;

struct ActivityEventsTime {
  int32_t IntervalTime = 0;

  SYS_JSON_FIELDS(ActivityEventsTime, IntervalTime)
  SYS_JSON_HOOKS(ActivityEventsTime)
};

struct ActivityEventControl {
  mc::ActivityId ActivityId{};
  mc::RoleType RoleTypes{};  // a single role
  std::vector<int32_t> OpenBoxReward;
  std::vector<int32_t> PuzzleMatchReward;
  std::string EventTexture;
  int32_t Duration = 0;
  std::vector<ActivityEventsTime> Events;

  SYS_JSON_FIELDS(ActivityEventControl, ActivityId, RoleTypes, OpenBoxReward, PuzzleMatchReward, EventTexture, Duration,
                  Events)
  SYS_JSON_HOOKS(ActivityEventControl)
};

// One entry of an activity's items at a building, holding from the completion round `Start`.
struct ActivityPropInfo {
  int32_t Start = 0;
  int32_t End = 0;
  int32_t Count = 0;               // finished visits per batch
  int32_t MergeValue = 0;          // items per batch
  int32_t EnhancementDiamond = 0;  // diamond price of the speed-up
  int32_t DurationCount = 0;       // strengthening count a speed-up sets
  int32_t EnhancementCount = 0;

  SYS_JSON_FIELDS(ActivityPropInfo, Start, End, Count, MergeValue, EnhancementDiamond, DurationCount, EnhancementCount)
  SYS_JSON_HOOKS(ActivityPropInfo)
};

struct ActivityPropConfig {
  mc::ActivityId ActivityId{};
  int32_t BuildId = 0;
  int32_t PropMax = 0;  // most items a player can hold
  std::vector<ActivityPropInfo> Infos;

  SYS_JSON_FIELDS(ActivityPropConfig, ActivityId, BuildId, PropMax, Infos)
  SYS_JSON_HOOKS(ActivityPropConfig)
};

struct MergeEventConfig {
  int32_t BuildId = 0;
  mc::BuildingType BType{};
  std::vector<ActivityPropInfo> Infos;

  SYS_JSON_FIELDS(MergeEventConfig, BuildId, BType, Infos)
  SYS_JSON_HOOKS(MergeEventConfig)
};

struct JigsawPuzzleEventInfo {
  int32_t Number = 0;  // one fragment

  SYS_JSON_FIELDS(JigsawPuzzleEventInfo, Number)
  SYS_JSON_HOOKS(JigsawPuzzleEventInfo)
};

// One jigsaw event, in the order of the sequence.
struct JigsawPuzzleEventConfig {
  int32_t Id = 0;
  PortType PortId = PortType::None;  // port where its fragments are taken
  std::vector<JigsawPuzzleEventInfo> Infos;

  SYS_JSON_FIELDS(JigsawPuzzleEventConfig, Id, PortId, Infos)
  SYS_JSON_HOOKS(JigsawPuzzleEventConfig)
};

// One reward of a grid chest.
struct BoxReward {
  mc::GoodsType GoodsType{};
  float GoodsValue = 0.0f;  // for coins a multiplier
  mc::RoleType Roleid{};    // role of a role-fragment reward; None: the general fragment

  SYS_JSON_FIELDS(BoxReward, GoodsType, GoodsValue, Roleid)
  SYS_JSON_HOOKS(BoxReward)
};

// Rewards of one grid chest; `ID` is the chest number 1 to 5.
struct OpenBoxReward {
  int32_t ID = 0;
  std::vector<BoxReward> Infos;

  SYS_JSON_FIELDS(OpenBoxReward, ID, Infos)
  SYS_JSON_HOOKS(OpenBoxReward)
};

}  // namespace Marovia

namespace MaroviaCommon {

// One round of the leaderboard race.
struct LeaderboardRankConfig {
  int32_t ID = 0;
  int32_t TargetAmount = 0;    // cash target in units of the level's basic reward
  int32_t SettlementTime = 0;  // round length in minutes
  int32_t CDTime = 0;          // minutes from a round's end to the next
  int32_t First = 0;           // points needed for places 0, 1 and 2
  int32_t Second = 0;
  int32_t Third = 0;
  float Ratio = 0.0f;

  SYS_JSON_FIELDS(LeaderboardRankConfig, ID, TargetAmount, SettlementTime, CDTime, First, Second, Third, Ratio)
  SYS_JSON_HOOKS(LeaderboardRankConfig)
};

}  // namespace MaroviaCommon

namespace MaroviaActivity {

namespace mc = MaroviaCommon;

// Rewards of one final place; only the first pair is paid and shown.
struct LeaderboardRankRewardInfo {
  mc::GoodsType GoodsType1{};
  float GoodsValue1 = 0.0f;
  mc::GoodsType GoodsType2{};
  float GoodsValue2 = 0.0f;
  mc::GoodsType GoodsType3{};
  float GoodsValue3 = 0.0f;

  SYS_JSON_FIELDS(LeaderboardRankRewardInfo, GoodsType1, GoodsValue1, GoodsType2, GoodsValue2, GoodsType3, GoodsValue3)
  SYS_JSON_HOOKS(LeaderboardRankRewardInfo)
};

struct LeaderboardRankRewardConfig {
  int32_t ID = 0;
  std::vector<LeaderboardRankRewardInfo> Infos;  // by final place

  SYS_JSON_FIELDS(LeaderboardRankRewardConfig, ID, Infos)
  SYS_JSON_HOOKS(LeaderboardRankRewardConfig)
};

struct LeaderboardAIRange {
  float Min = 0.0f;
  float Max = 0.0f;

  bool IsWithinRange(float x) const { return Min <= x && x < Max; }

  SYS_JSON_FIELDS(LeaderboardAIRange, Min, Max)
  SYS_JSON_HOOKS(LeaderboardAIRange)
};

struct LeaderboardAIConfig {
  mc::LeaderboardAIType Type{};
  int32_t MinQuantity = 0;
  int32_t MaxQuantity = 0;
  int32_t Weight = 0;  // per cent
  LeaderboardAIRange Range;
  float IImp = 0.0f;

  SYS_JSON_FIELDS(LeaderboardAIConfig, Type, MinQuantity, MaxQuantity, Weight, Range, IImp)
  SYS_JSON_HOOKS(LeaderboardAIConfig)
};

struct LeaderboardAINameConfig {
  int32_t Id = 0;
  std::string Name;  // shown as it stands, not a text key

  SYS_JSON_FIELDS(LeaderboardAINameConfig, Id, Name)
  SYS_JSON_HOOKS(LeaderboardAINameConfig)
};

struct LeaderboardAIProLimitConfig {
  LeaderboardAIRange Range;
  float LimitPro = 0.0f;

  SYS_JSON_FIELDS(LeaderboardAIProLimitConfig, Range, LimitPro)
  SYS_JSON_HOOKS(LeaderboardAIProLimitConfig)
};

// The fragments of one jigsaw line.
struct JigsawPuzzleCheckConfig {
  int32_t Id = 0;  // line reward id
  std::vector<int32_t> Fragments;

  SYS_JSON_FIELDS(JigsawPuzzleCheckConfig, Id, Fragments)
  SYS_JSON_HOOKS(JigsawPuzzleCheckConfig)
};

struct JigsawPuzzleRewardConfig {
  int32_t Id = 0;  // line reward id
  mc::GoodsType GoodsType{};
  float Value = 0.0f;
  mc::RoleType Roleid{};  // role of a role-shred reward

  SYS_JSON_FIELDS(JigsawPuzzleRewardConfig, Id, GoodsType, Value, Roleid)
  SYS_JSON_HOOKS(JigsawPuzzleRewardConfig)
};

}  // namespace MaroviaActivity
