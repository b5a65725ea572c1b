#pragma once
// Halloween pass system.
#include "framework/scope/LoopInterfaces.h"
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
};

}  // namespace Marovia
