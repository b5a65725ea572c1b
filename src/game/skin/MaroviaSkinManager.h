#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "game/scope/PendingServices.h"

namespace Marovia {

// Ship skins.
class MaroviaSkinManager : public PendingExecutor {
  SYS_TYPE(MaroviaSkinManager, "Marovia.MaroviaSkinManager", PendingExecutor)
  ~MaroviaSkinManager() override;
};

}  // namespace Marovia
