#pragma once
// The guest lottery's board as built for one draw: its cells, the five prizes picked in advance
// and the progress of each role whose shreds stand on the board.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/enums/GameEnums.h"

namespace Marovia {

struct GuestLotteryCellInfo {
  int32_t Index = 0;  // position on the board
  MaroviaCommon::GoodsType GoodsType = MaroviaCommon::GoodsType::coin;
  MaroviaCommon::RoleType RoleType = MaroviaCommon::RoleType::None;  // shreds: the role, None universal
  int32_t Value = 0;
  bool IsReward = false;
  int32_t Weight = 0;
  int32_t RoleItemIndex = 0;

  bool IsRoleSherd() const {
    return GoodsType == MaroviaCommon::GoodsType::RoleShred && RoleType != MaroviaCommon::RoleType::None;
  }
  bool IsUniversalShred() const {
    return GoodsType == MaroviaCommon::GoodsType::RoleShred && RoleType == MaroviaCommon::RoleType::None;
  }
};

struct GuestLotteryRoleItemInfo {
  MaroviaCommon::RoleType RoleType = MaroviaCommon::RoleType::None;
  float PreProgress = 0.0f;
  float CurProgress = 0.0f;
  int32_t PreShred = 0;
  int32_t CurShred = 0;
  int32_t TargetShred = 0;
  int32_t UniversalShred = 0;  // won beyond the need: turns universal
  int32_t AddShred = 0;
  bool IsPlayAnimCb = false;   // this item's animation ends last and reports back
};

struct GuestLotteryPrizeData {
  std::vector<std::shared_ptr<GuestLotteryCellInfo>> Pool;
  std::vector<std::shared_ptr<GuestLotteryCellInfo>> Rewards;  // in pick order
  std::vector<std::shared_ptr<GuestLotteryRoleItemInfo>> RoleItemInfos;

  void Clear() {
    Pool.clear();
    Rewards.clear();
    RoleItemInfos.clear();
  }
};

}  // namespace Marovia
