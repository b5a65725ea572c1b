#pragma once
// Time pass system.
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingSystem.h"

namespace Marovia {

using Vosk::PendingSystem;

class TimePassCardSysManager : public PendingSystem, public virtual Vosk::IUpdate {
  SYS_TYPE(TimePassCardSysManager, "Marovia.TimePassCardSysManager", PendingSystem, Vosk::IUpdate)
  ~TimePassCardSysManager() override;
 public:
  void Update(float) override {}
  // Reads the pass tables once the start-up load has filled them.
  virtual void InitPassCardSys() {}
};

}  // namespace Marovia
