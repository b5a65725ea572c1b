#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

// Guest mini-games.
class GuestGameManager : public PendingExecutor {
  SYS_TYPE(GuestGameManager, "Marovia.GuestGameManager", PendingExecutor)
  ~GuestGameManager() override;
};

}  // namespace Marovia
