#pragma once
// The run-time record of one listed mission, shared by the mission chain, the task card and the
// mission panel.
#include <algorithm>
#include <cstdint>
#include <string>

#include "common/bignum/BigNum.h"
#include "engine/core/Ref.h"
#include "facilities/core/Building.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

struct MissionConfig;

// The mission panel's tabs.
SYS_ENUM(MissionItemType, int32_t,
  None = 0,
  Main = 1,
  Daily = 2
)

SYS_ENUM(MissionItemState, int32_t,
  NotStarted = 0,
  UnderWay = 1,
  Completed = 2
)

struct MissionItemInfo {
  int32_t ChapterId = 0;
  int32_t MId = 0;
  bool UrgencyMark = false;
  bool IsDaily = false;
  const Marovia::MissionConfig* MissionConfig = nullptr;  // the row (owned by the tables)
  BigNum CurValue;
  BigNum TargetValue;
  engine::Ref<Marovia::Building> Building;  // the facility of the row's BId once placed
  std::string Time;
  MissionItemState ItemState = MissionItemState::NotStarted;
  bool ShowRedDot = false;
  float LastProgress = 0.0f;
  float CurProgress = 0.0f;
  bool IsReceiveRewards = false;
  bool IsLock = false;

  // Progress count over target, 0 to 1; a target of 0 counts as reached.
  float CalcProgress() const {
    const double target = TargetValue.ToDouble();
    if (target <= 0.0) return 1.0f;
    return static_cast<float>(std::clamp(CurValue.ToDouble() / target, 0.0, 1.0));
  }
  void SetLastProgress(float progress) {
    LastProgress = std::clamp(progress, 0.0f, 1.0f);
    if (CurProgress == 0.0f) CurProgress = LastProgress;
  }
  bool IsProgressChanged() const { return LastProgress < CurProgress; }
};

}  // namespace Marovia
