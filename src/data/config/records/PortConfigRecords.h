#pragma once
// Rows of the port and port investment tables. Every field starts at 0, false or empty, which is
// what a key missing from the file leaves.
#include <cstdint>
#include <string>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

// One build step of a port.
struct PortInfo {
  int32_t ConsumptionType = 0;
  int32_t ConsumptionNum = 0;  // coins to pay
  std::string AreaName;        // name key of the building
  int32_t RewardType = 0;
  int32_t RewardNum = 0;
  int32_t CDTime = 0;
  int32_t UpgradeTime = 0;  // seconds the build takes
  int32_t CoinReward = 0;
  int32_t DiamondReward = 0;

  SYS_JSON_FIELDS(PortInfo, ConsumptionType, ConsumptionNum, AreaName, RewardType, RewardNum, CDTime, UpgradeTime,
                  CoinReward, DiamondReward)
  SYS_JSON_HOOKS(PortInfo)
};

// Row of the port table.
struct PortData {
  PortType Id = PortType::None;
  std::string NameKey;
  int32_t order = 0;  // rank in the port list
  int32_t Location = 0;
  int32_t UnlockLevel = 0;  // ship level at which the port unlocks
  int32_t TimeCost = 0;     // sailing minutes
  int32_t OilCost = 0;      // fuel of the voyage
  std::vector<PortInfo> Infos;

  SYS_JSON_FIELDS(PortData, Id, NameKey, order, Location, UnlockLevel, TimeCost, OilCost, Infos)
  SYS_JSON_HOOKS(PortData)
};

// One investment option of a port.
struct PortInvertInfo {
  int32_t Level = 0;  // port level the option needs; also identifies it
  std::string PortName;
  std::string ThemeImage;
  std::string ThemeIcon;
  int32_t CDTime = 0;  // seconds of cool-down
  float ReturnAmount = 0.0f;
  int32_t ReturnRatio = 0;       // the return shown as a percentage
  int32_t InvestmentAmount = 0;  // investment points to spend

  SYS_JSON_FIELDS(PortInvertInfo, Level, PortName, ThemeImage, ThemeIcon, CDTime, ReturnAmount, ReturnRatio,
                  InvestmentAmount)
  SYS_JSON_HOOKS(PortInvertInfo)
};

// Row of the port investment table.
struct PortInvestComfig {
  PortType Id = PortType::None;
  std::vector<PortInvertInfo> Infos;

  SYS_JSON_FIELDS(PortInvestComfig, Id, Infos)
  SYS_JSON_HOOKS(PortInvestComfig)
};

}  // namespace Marovia
