#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "game/scope/PendingServices.h"

namespace Marovia {

// Guest mini-games.
class GuestGameManager : public PendingExecutor {
  SYS_TYPE(GuestGameManager, "Marovia.GuestGameManager", PendingExecutor)
  ~GuestGameManager() override;
};

}  // namespace Marovia
