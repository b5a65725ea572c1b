#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

// Ship skins.
class MaroviaSkinManager : public PendingExecutor {
  SYS_TYPE(MaroviaSkinManager, "Marovia.MaroviaSkinManager", PendingExecutor)
  ~MaroviaSkinManager() override;
};

}  // namespace Marovia
