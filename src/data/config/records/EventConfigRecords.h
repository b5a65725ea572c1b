#pragma once
// Rows of the sailing event table. Every field starts at 0, false or empty, which is what a key
// missing from the file leaves.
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

// One sailing event of a group.
struct EventControlDetail {
  int32_t Id = 0;
  Marovia::GuestGameType GuestGameType{};
  SailingEventType EventType{};  // unique over all groups
  int32_t EventCloseTime = 0;
  int32_t Weight = 0;    // draws the event gets in the event pool
  int32_t MaxCount = 0;  // most times it may be assigned
  float Duration = 0.0f;
  std::vector<mc::RoleType> RoleTypes;  // roles that can carry a find-treasure event; empty: any
  std::vector<int32_t> BuildTypes;
  std::vector<float> CoinReward;          // range, as multiples of the level's basic reward
  std::vector<int32_t> DiamondReward;
  std::vector<int32_t> CertificateReward;  // range, as multiples of the level's certificate value
  std::vector<int32_t> InvestReward;
  std::string BubbleDes;
  int32_t Hp = 0;
  int32_t SecAtk = 0;
  int32_t ClickAtk = 0;
  float ClickRate = 0.0f;
  int32_t ClickMax = 0;
  int32_t CoinInterval = 0;  // seconds per coin payout during a guest performance
  float EachCoin = 0.0f;
  float ClickCoin = 0.0f;
  std::string EventTexture;
  std::vector<float> GameMultply;  // reward multipliers of the scenery mini-game
  float RewardMultiplier = 0.0f;   // advert doubling; 0: no advert offer

  SYS_JSON_FIELDS(EventControlDetail, Id, GuestGameType, EventType, EventCloseTime, Weight, MaxCount, Duration,
                  RoleTypes, BuildTypes, CoinReward, DiamondReward, CertificateReward, InvestReward, BubbleDes, Hp,
                  SecAtk, ClickAtk, ClickRate, ClickMax, CoinInterval, EachCoin, ClickCoin, EventTexture, GameMultply,
                  RewardMultiplier)
  SYS_JSON_HOOKS(EventControlDetail)
};

// Row of the event table: one group of events.
struct EventControlConfig {
  EventControlGroup Group{};
  std::vector<EventControlDetail> Events;

  SYS_JSON_FIELDS(EventControlConfig, Group, Events)
  SYS_JSON_HOOKS(EventControlConfig)
};

}  // namespace Marovia
