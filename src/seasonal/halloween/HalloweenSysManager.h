#pragma once
// Halloween pass system.
#include "framework/scope/LoopInterfaces.h"
#include "data/config/records/KeyEnums.h"
#include "framework/scope/PendingSystem.h"

namespace Marovia {

using Vosk::PendingSystem;

class HalloweenSysManager : public PendingSystem, public virtual Vosk::IUpdate {
  SYS_TYPE(HalloweenSysManager, "Marovia.HalloweenSysManager", PendingSystem, Vosk::IUpdate)
  ~HalloweenSysManager() override;
 public:
  void Update(float) override {}
  // Reads the pass tables once the start-up load has filled them.
  virtual void InitModelData() {}
  // A bought Halloween pass card of a day; the pass model that would keep it is not built, so it
  // is logged.
  virtual void OnUserBuyPassCardSucceed(int32_t days, HalloweenCardType card);
};

}  // namespace Marovia
