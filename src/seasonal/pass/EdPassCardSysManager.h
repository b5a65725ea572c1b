#pragma once
// Level pass system.
#include "framework/scope/PendingSystem.h"

namespace Marovia {

using Vosk::PendingSystem;

class EdPassCardSysManager : public PendingSystem {
  SYS_TYPE(EdPassCardSysManager, "Marovia.EdPassCardSysManager", PendingSystem)
  ~EdPassCardSysManager() override;
};

}  // namespace Marovia
