#pragma once
// Saved record of the port buildings and port investments.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/bignum/BigNum.h"
#include "data/config/records/KeyEnums.h"
#include "framework/time/DateTimeEx.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/core/EnumNames.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

SYS_ENUM(UnLockPortRawardState, int32_t, None = 0, Claimable = 1, UnClaimable = 2)

SYS_ENUM(PortInvestState, int32_t, None = 0, Invest = 1, BeginCD = 2, Receive = 3)

// The reward box of one finished port building.
struct UnLockPortRawardInfo {
  int32_t BuildId = 0;  // 2 to 5
  UnLockPortRawardState RawardState = UnLockPortRawardState::None;

  SYS_JSON_FIELDS(UnLockPortRawardInfo, BuildId, RawardState)
  SYS_JSON_HOOKS(UnLockPortRawardInfo)
};

struct PortBuildLevelData {
  int32_t BuildId = 0;
  int32_t Level = 0;
  bool isMax = false;

  SYS_JSON_FIELDS(PortBuildLevelData, BuildId, Level, isMax)
  SYS_JSON_HOOKS(PortBuildLevelData)
};

// The current or last timed build of one port.
struct PortBuildInfo {
  std::shared_ptr<Vosk::DateTimeEx> dateTime;  // when the build ends
  int32_t BuildId = 0;
  int32_t MaxTime = 0;  // seconds
  bool IsBeginCD = false;
  bool IsPlayAnima = false;  // ended, completion not shown yet
  std::shared_ptr<sys::Dictionary<int32_t, std::shared_ptr<PortBuildLevelData>>> LevelDatas;  // never filled

  SYS_JSON_FIELDS(PortBuildInfo, dateTime, BuildId, MaxTime, IsBeginCD, IsPlayAnima, LevelDatas)
  SYS_JSON_HOOKS(PortBuildInfo)
};

// The investment of one port.
struct PortInvestDate {
  std::shared_ptr<Vosk::DateTimeEx> dateTime;  // end of the cool-down
  int32_t level = 1;
  BigNum InvestReward;
  bool IsRedTip = false;
  bool IsBeginCD = false;
  bool IsReceive = false;
  bool IsShowBtn = false;
  bool IsCardAnima = false;
  BigNum InvestNum;  // all returns collected at this port
  Marovia::PortInvestState PortInvestState = Marovia::PortInvestState::None;

  SYS_JSON_FIELDS(PortInvestDate, dateTime, level, InvestReward, IsRedTip, IsBeginCD, IsReceive, IsShowBtn,
                  IsCardAnima, InvestNum, PortInvestState)
  SYS_JSON_HOOKS(PortInvestDate)
};

// Saved under "PortBuildingDataPath".
struct PortBuildingData {
  static constexpr const char* SaveKey = "PortBuildingDataPath";

  sys::Dictionary<PortType, std::vector<int32_t>> UnLockPortLevelDic;  // port -> ids of its buildings
  sys::Dictionary<PortType, std::vector<std::shared_ptr<UnLockPortRawardInfo>>> UnLockPortRawardDic;
  sys::Dictionary<PortType, int32_t> PortLevelDic;  // port -> level 1..5
  sys::Dictionary<PortType, std::shared_ptr<PortInvestDate>> PortInvestTime;
  sys::Dictionary<PortType, std::shared_ptr<PortBuildInfo>> PortBuildData;

  // The port has a list of buildings holding `id`.
  bool ContainsBuilding(PortType portType, int32_t id) const;
  // Gives the port the list [1] when it has none, then appends `id` unless listed; true when
  // it was appended.
  bool AddBuilding(PortType portType, int32_t id);

  SYS_JSON_FIELDS(PortBuildingData, UnLockPortLevelDic, UnLockPortRawardDic, PortLevelDic, PortInvestTime,
                  PortBuildData)
  SYS_JSON_HOOKS(PortBuildingData)
};

}  // namespace Marovia
