#pragma once
// The Halloween pass state. So far only the state of the pass, which stays "switch not open" until
// the pass itself exists.
#include <cstdint>

#include "framework/scope/PendingModel.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(ActivityState, int32_t, HalloweenSwitchNotOpen = -2, LvNotEnoughNotStart = -1, TimeNotStart = 0, Running = 1,
         JoinEnd = 2, NotJoinEnd = 3)

class HalloweenModelManager : public Vosk::PendingModel {
  SYS_TYPE(HalloweenModelManager, "Marovia.HalloweenModelManager", Vosk::PendingModel)
 public:
  ~HalloweenModelManager() override;

  ActivityState State = ActivityState::HalloweenSwitchNotOpen;
};

}  // namespace Marovia
