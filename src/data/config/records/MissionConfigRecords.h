#pragma once
// Rows of the main and daily mission tables and their chapter rewards. Every field starts at 0,
// false or empty, which is what a key missing from the file leaves.
#include <cstdint>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/ConfigEnums.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// One main or daily mission.
struct MissionConfig {
  int32_t ChapterId = 0;
  int32_t NumberId = 0;  // position shown within the chapter
  int32_t Id = 0;
  int32_t FrontId = 0;          // mission that must be complete first; 0: none
  std::vector<int32_t> PostId;  // missions opened when this one completes
  bool Trigger = false;         // leaves the main list once its reward is received
  int32_t LimitedTime = 0;      // 0: no time limit
  bool Service = false;
  bool Prompt = false;
  int32_t STime = 0;
  int32_t Level = 0;  // ship level from which it opens; 0: no condition
  std::string ChapterIcon;
  MissionType Type{};
  int32_t Value = 0;  // target of the count
  int32_t ExpReward = 0;
  int32_t CoinReward = 0;
  int32_t EDPassExp = 0;
  int32_t DiamondReward = 0;
  int32_t InvestReward = 0;
  int32_t CertificateReward = 0;
  mc::RoleType Roleid{};
  int32_t RoleValue = 0;
  mc::RoleType Passengerid{};
  mc::BuildingType BType{};
  int32_t BId = 0;
  int32_t EId = 0;
  int32_t AreaId = 0;
  std::string Texture;
  std::string Title;
  std::string Descr;
  bool IsDaily = false;  // set by the loader for every daily row

  SYS_JSON_FIELDS(MissionConfig, ChapterId, NumberId, Id, FrontId, PostId, Trigger, LimitedTime, Service, Prompt, STime,
                  Level, ChapterIcon, Type, Value, ExpReward, CoinReward, EDPassExp, DiamondReward, InvestReward,
                  CertificateReward, Roleid, RoleValue, Passengerid, BType, BId, EId, AreaId, Texture, Title, Descr,
                  IsDaily)
  SYS_JSON_HOOKS(MissionConfig)
};

// One reward of a chapter or of the daily missions.
struct ChapteRewardInfo {
  mc::GoodsType RewardType{};
  int32_t RewardValue = 0;
  mc::RoleType Roleid{};  // for a role reward

  SYS_JSON_FIELDS(ChapteRewardInfo, RewardType, RewardValue, Roleid)
  SYS_JSON_HOOKS(ChapteRewardInfo)
};

// Row of the chapter reward table.
struct ChapteRewardConfig {
  int32_t ChapteID = 0;
  std::string BackgroundImage;
  int32_t UnlockLevel = 0;
  std::vector<ChapteRewardInfo> Infos;

  SYS_JSON_FIELDS(ChapteRewardConfig, ChapteID, BackgroundImage, UnlockLevel, Infos)
  SYS_JSON_HOOKS(ChapteRewardConfig)
};

// Row of the daily mission reward table.
struct TaskDailyRewardConfig {
  int32_t ChapteID = 0;
  int32_t UnlockLevel = 0;
  int32_t Value = 0;  // daily missions to complete for the reward
  std::vector<ChapteRewardInfo> Infos;

  SYS_JSON_FIELDS(TaskDailyRewardConfig, ChapteID, UnlockLevel, Value, Infos)
  SYS_JSON_HOOKS(TaskDailyRewardConfig)
};

}  // namespace Marovia
