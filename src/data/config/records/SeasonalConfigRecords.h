#pragma once
// Rows of the seasonal tables: the Halloween event and pass, the guest lottery, the Christmas
// contest, the level pass, the online-time pass and the pass seasons. Every field starts at 0,
// false or empty, which is what a key missing from the file leaves.
#include <cstdint>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/ConfigEnums.h"
#include "data/config/records/KeyEnums.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

namespace mc = MaroviaCommon;

struct Articles {
  int32_t ArticlesId = 0;
  std::string ArticlesIcon;

  SYS_JSON_FIELDS(Articles, ArticlesId, ArticlesIcon)
  SYS_JSON_HOOKS(Articles)
};

struct Halloween2023Config {
  int32_t ID = 0;
  PortType PortId = PortType::None;
  mc::GoodsType GoodsType{};
  int32_t GoodsValue = 0;
  std::vector<Articles> Infos;

  SYS_JSON_FIELDS(Halloween2023Config, ID, PortId, GoodsType, GoodsValue, Infos)
  SYS_JSON_HOOKS(Halloween2023Config)
};

struct GuestLotteryPrizeInfo {
  mc::GoodsType PrizeType{};
  mc::RoleType PrizeID{};  // for role shreds the role; None: universal shreds
  int32_t PrizeValue = 0;  // for coins a multiple of the level's basic reward
  int32_t Weight = 0;

  SYS_JSON_FIELDS(GuestLotteryPrizeInfo, PrizeType, PrizeID, PrizeValue, Weight)
  SYS_JSON_HOOKS(GuestLotteryPrizeInfo)
};

// The guest lottery; only the table's first row is used.
struct GuestLotteryPrizeConfig {
  int32_t InitialDiamond = 0;    // price of the first paid draw of a day
  int32_t DiamondIncrement = 0;  // added per paid draw already made that day
  int32_t MaximumDiamonds = 0;   // price cap
  std::vector<GuestLotteryPrizeInfo> Infos;

  SYS_JSON_FIELDS(GuestLotteryPrizeConfig, InitialDiamond, DiamondIncrement, MaximumDiamonds, Infos)
  SYS_JSON_HOOKS(GuestLotteryPrizeConfig)
};

struct ChristmasLeaderboardInfo {
  int32_t PrizePoints = 0;
  mc::GoodsType PrizeType{};
  int32_t PrizeNumber = 0;

  SYS_JSON_FIELDS(ChristmasLeaderboardInfo, PrizePoints, PrizeType, PrizeNumber)
  SYS_JSON_HOOKS(ChristmasLeaderboardInfo)
};

// The Christmas contest; only the table's first row is used.
struct ChristmasLeaderboardConfig {
  int32_t ChristmasPeople = 0;     // contestants of a round
  float ChristmasPoints = 0.0f;    // points needed before rewards can be claimed
  int32_t GrandPrizePoints = 0;
  mc::GoodsType WinType{};
  int32_t WinNumber = 0;
  mc::GoodsType LoseType{};
  int32_t LoseNumber = 0;
  std::vector<ChristmasLeaderboardInfo> Infos;

  SYS_JSON_FIELDS(ChristmasLeaderboardConfig, ChristmasPeople, ChristmasPoints, GrandPrizePoints, WinType, WinNumber,
                  LoseType, LoseNumber, Infos)
  SYS_JSON_HOOKS(ChristmasLeaderboardConfig)
};

// The two teams of one contest round.
struct ChristmasCampConfig {
  int32_t CampCoherence = 0;  // round 1 to 6
  ChristmasRoleType CampA{};
  ChristmasRoleType CampB{};

  SYS_JSON_FIELDS(ChristmasCampConfig, CampCoherence, CampA, CampB)
  SYS_JSON_HOOKS(ChristmasCampConfig)
};

struct HalloweenTimeRewardInfo {
  int32_t GiftBagId = 0;   // key within the row
  int32_t OnLineTime = 0;  // online minutes the day needs
  mc::GoodsType GoodsType{};
  int32_t GoodsValue = 0;
  int32_t GoodsId = 0;  // role or head type

  SYS_JSON_FIELDS(HalloweenTimeRewardInfo, GiftBagId, OnLineTime, GoodsType, GoodsValue, GoodsId)
  SYS_JSON_HOOKS(HalloweenTimeRewardInfo)
};

// One row (free or premium) of one day of the Halloween pass.
struct HalloweenTimePassConfig {
  int32_t Days = 0;  // from 1
  HalloweenCardType IsVip{};
  mc::CostType CostType{};
  std::string InappId;
  std::string ChinaInappId;
  std::string ChinaIosName;
  int32_t Off = 0;
  int32_t Value = 0;
  float Price = 0.0f;
  float ChinaIosPrice = 0.0f;
  std::string PayID;  // set by the loader (FillPayID)
  std::vector<HalloweenTimeRewardInfo> Infos;

  void FillPayID() { PayID = ChinaInappId.empty() ? InappId : ChinaInappId; }

  SYS_JSON_FIELDS(HalloweenTimePassConfig, Days, IsVip, CostType, InappId, ChinaInappId, ChinaIosName, Off, Value,
                  Price, ChinaIosPrice, PayID, Infos)
  SYS_JSON_HOOKS(HalloweenTimePassConfig)
};

// One reward of a level pass level.
struct RewardConfigInfo {
  mc::GoodsType Type{};
  int32_t Value = 0;
  mc::RoleType Id{};  // role of visitor and role-shred rewards

  SYS_JSON_FIELDS(RewardConfigInfo, Type, Value, Id)
  SYS_JSON_HOOKS(RewardConfigInfo)
};

// The rewards of one level of one card.
struct RewardConfigInfos {
  int32_t Level = 0;
  std::vector<RewardConfigInfo> RewardInfo;

  SYS_JSON_FIELDS(RewardConfigInfos, Level, RewardInfo)
  SYS_JSON_HOOKS(RewardConfigInfos)
};

// One card (free or VIP) of a level pass season.
struct EDPassCardConfig {
  int32_t SeasonId = 0;
  Marovia::EDPassCardType EDPassCardType{};
  mc::CostType CostType{};
  std::string InappId;
  int32_t Off = 0;
  int32_t Value = 0;
  float Price = 0.0f;
  std::vector<Marovia::RewardConfigInfos> RewardConfigInfos;  // one per level

  SYS_JSON_FIELDS(EDPassCardConfig, SeasonId, EDPassCardType, CostType, InappId, Off, Value, Price, RewardConfigInfos)
  SYS_JSON_HOOKS(EDPassCardConfig)
};

// One level of the level pass ladder.
struct EDPassCardLvConfig {
  int32_t Level = 0;
  int32_t Exp = 0;  // experience from the level below to this one

  SYS_JSON_FIELDS(EDPassCardLvConfig, Level, Exp)
  SYS_JSON_HOOKS(EDPassCardLvConfig)
};

// One season of a pass kind.
struct PassSeasonInfo {
  int32_t SeasonId = 0;
  int32_t begin = 0;  // start as Unix seconds
  int32_t time = 0;
  int32_t buyLv = 0;  // price of one level
  int32_t AdvanceDays = 0;
  int32_t ContinueDays = 0;
  int32_t EndDays = 0;

  SYS_JSON_FIELDS(PassSeasonInfo, SeasonId, begin, time, buyLv, AdvanceDays, ContinueDays, EndDays)
  SYS_JSON_HOOKS(PassSeasonInfo)
};

struct PassSeason {
  PassSeasonType Type{};
  int32_t Level = 0;
  std::vector<PassSeasonInfo> Infos;

  SYS_JSON_FIELDS(PassSeason, Type, Level, Infos)
  SYS_JSON_HOOKS(PassSeason)
};

struct TimePassCardRewardInfo {
  int32_t GiftBagId = 0;   // key within the row
  int32_t OnLineTime = 0;  // online units the day must have collected
  mc::GoodsType GoodsType{};
  int32_t GoodsValue = 0;
  int32_t GoodsId = 0;  // role for visitor and role-shred rewards, head type for heads

  SYS_JSON_FIELDS(TimePassCardRewardInfo, GiftBagId, OnLineTime, GoodsType, GoodsValue, GoodsId)
  SYS_JSON_HOOKS(TimePassCardRewardInfo)
};

// One row (free or premium) of one day of one online-time pass season.
struct TimePassConfig {
  int32_t SeasonId = 0;
  int32_t Days = 0;  // from 1
  std::string TxtDayName;
  std::string DayTagIcon;
  std::string DayCardIcon;
  TimePassCardType IsVip{};
  mc::CostType CostType{};
  std::string InappId;
  float Price = 0.0f;
  std::vector<TimePassCardRewardInfo> Infos;

  SYS_JSON_FIELDS(TimePassConfig, SeasonId, Days, TxtDayName, DayTagIcon, DayCardIcon, IsVip, CostType, InappId, Price,
                  Infos)
  SYS_JSON_HOOKS(TimePassConfig)
};

}  // namespace Marovia
