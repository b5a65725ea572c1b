#pragma once
// The Halloween pass state. So far only the state of the pass, which stays "switch not open" until
// the pass itself exists.
#include <cstdint>
#include <memory>

#include "framework/scope/PendingModel.h"
#include "seasonal/halloween/HalloweenSaveData.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(ActivityState, int32_t, HalloweenSwitchNotOpen = -2, LvNotEnoughNotStart = -1, TimeNotStart = 0, Running = 1,
         JoinEnd = 2, NotJoinEnd = 3)

class HalloweenModelManager : public Vosk::PendingModel {
  SYS_TYPE(HalloweenModelManager, "Marovia.HalloweenModelManager", Vosk::PendingModel)
 public:
  ~HalloweenModelManager() override;

  ActivityState State = ActivityState::HalloweenSwitchNotOpen;

  // Reads the pass record (a new one when none is stored).
  void OnInit() override;
  // Writes the whole record; the cloud-save restore calls it after replacing the record.
  virtual void SaveData();
  std::shared_ptr<::Marovia::HalloweenSaveData> HalloweenSaveData = std::make_shared<::Marovia::HalloweenSaveData>();
};

}  // namespace Marovia
