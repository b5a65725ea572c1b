#pragma once
// Rows of the four merge board tables: level rewards and opening order (read at start), board rules
// and special-item chains (read when a board opens). Every field starts at 0, false or empty,
// which is what a key missing from the file leaves.
#include <cstdint>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// One level reward of a board.
struct GoodsInfo {
  int32_t OrderId = 0;      // item level whose first creation unlocks the reward
  int32_t CollectBuff = 0;  // earning bonus in per cent, shown once the level is reached
  std::string Icon;
  int32_t CoinReward = 0;  // first round: a shop-coin multiple
  int32_t DiamondReward = 0;
  int32_t RoleValue = 0;  // role shreds granted
  mc::RoleType Roleid{};
  mc::GoodsType GoodsType{};  // reward kind of later rounds
  int32_t GoodsValue = 0;

  SYS_JSON_FIELDS(GoodsInfo, OrderId, CollectBuff, Icon, CoinReward, DiamondReward, RoleValue, Roleid, GoodsType,
                  GoodsValue)
  SYS_JSON_HOOKS(GoodsInfo)
};

// Row of the merge reward table: one per facility with a board.
struct MergeRewardConfig {
  int32_t BuildId = 0;
  std::string MergeTitle;
  std::string CollecDes;
  mc::BuildingType BType{};
  std::vector<GoodsInfo> Infos;  // ascending by OrderId

  SYS_JSON_FIELDS(MergeRewardConfig, BuildId, MergeTitle, CollecDes, BType, Infos)
  SYS_JSON_HOOKS(MergeRewardConfig)
};

// Row of the board opening order table; the row order is the opening order.
struct MergeOpenOrder {
  int32_t BuildId = 0;
  bool DefaultUnlock = false;
  int32_t Roleid = 0;
  int32_t UnlockDiamond = 0;             // price to open the board before its turn
  int32_t SecondRoundUnlockDiamond = 0;  // price of each further round
  std::string NameKey;
  std::string TextureName;

  SYS_JSON_FIELDS(MergeOpenOrder, BuildId, DefaultUnlock, Roleid, UnlockDiamond, SecondRoundUnlockDiamond, NameKey,
                  TextureName)
  SYS_JSON_HOOKS(MergeOpenOrder)
};

// One box content option.
struct MergeBoxRewardInfo {
  mc::GoodsType Type{};
  float Value = 0.0f;  // for coins a shop-coin multiple
  int32_t Multiplier = 0;

  bool operator==(const MergeBoxRewardInfo&) const = default;

  SYS_JSON_FIELDS(MergeBoxRewardInfo, Type, Value, Multiplier)
  SYS_JSON_HOOKS(MergeBoxRewardInfo)
};

// The rules of one item level of a board; per-cent fields are tested against a roll of 1 to 100.
struct MergeConfigInfo {
  int32_t ItemId = 0;
  int32_t OutputProbability = 0;
  int32_t OutputCountdown = 0;
  mc::CostType OutputType{};
  int32_t OutputNumber = 0;
  int32_t GoldOutputProbability = 0;
  int32_t GoldCountdown = 0;
  float GoldCoinReward = 0.0f;
  int32_t ItemProbability = 0;
  mc::GoodsType GoodsType{};
  int32_t GoodsLevel = 0;
  mc::GoodsType BoxType{};
  int32_t BoxProbability = 0;
  int32_t BoxCountdown = 0;
  float CoinReward = 0.0f;
  int32_t DiamondReward = 0;
  int32_t CertificateReward = 0;
  int32_t CoinRewardMultiplier = 0;
  int32_t DiamondRewardMultiplier = 0;
  int32_t CertificateRewardMultiplier = 0;
  std::string ItemName;
  std::string ItemDes;
  int32_t ChristmasstockingProbability = 0;
  int32_t ChristmasstockingReward = 0;
  int32_t ChristmasstockingMultiplier = 0;
  int32_t KeyProbability = 0;
  int32_t KeyReward = 0;
  std::vector<MergeBoxRewardInfo> BoxRewardInfos;

  // The loader's step for the opened board: when any of the coin, diamond and certificate
  // rewards is above 0, the box options become those rewards in that order (each with its
  // multiplier); otherwise the options read from the file stay.
  void RebuildBoxRewardInfos();

  SYS_JSON_FIELDS(MergeConfigInfo, ItemId, OutputProbability, OutputCountdown, OutputType, OutputNumber,
                  GoldOutputProbability, GoldCountdown, GoldCoinReward, ItemProbability, GoodsType, GoodsLevel, BoxType,
                  BoxProbability, BoxCountdown, CoinReward, DiamondReward, CertificateReward, CoinRewardMultiplier,
                  DiamondRewardMultiplier, CertificateRewardMultiplier, ItemName, ItemDes,
                  ChristmasstockingProbability, ChristmasstockingReward, ChristmasstockingMultiplier, KeyProbability,
                  KeyReward, BoxRewardInfos)
  SYS_JSON_HOOKS(MergeConfigInfo)
};

// Row of the board table.
struct MergeConfig {
  int32_t BuildId = 0;
  std::string InitialItem;
  int32_t ItemValue = 0;   // merge energy of one diamond purchase
  int32_t ItemPrice = 0;   // diamonds that purchase costs
  int32_t ADItemValue = 0; // merge energy per advert
  int32_t ItemADLimitNumber = 0;
  int32_t Times = 0;
  int32_t XmaxTimes = 0;
  mc::BuildingType BType{};
  std::vector<MergeConfigInfo> Infos;  // one per item level

  SYS_JSON_FIELDS(MergeConfig, BuildId, InitialItem, ItemValue, ItemPrice, ADItemValue, ItemADLimitNumber, Times,
                  XmaxTimes, BType, Infos)
  SYS_JSON_HOOKS(MergeConfig)
};

// One level of a special-item chain.
struct MergeExtraRewardInfo {
  int32_t GoodsLevel = 0;
  int32_t GoodsValue = 0;
  std::string ItemName;
  std::string ItemDes;

  SYS_JSON_FIELDS(MergeExtraRewardInfo, GoodsLevel, GoodsValue, ItemName, ItemDes)
  SYS_JSON_HOOKS(MergeExtraRewardInfo)
};

// Row of the special-item chain table.
struct MergeExtraReward {
  int32_t BuildId = 0;
  mc::GoodsType GoodsType{};
  std::vector<MergeExtraRewardInfo> Infos;

  SYS_JSON_FIELDS(MergeExtraReward, BuildId, GoodsType, Infos)
  SYS_JSON_HOOKS(MergeExtraReward)
};

}  // namespace Marovia
