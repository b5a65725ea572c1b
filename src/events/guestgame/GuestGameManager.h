#pragma once
// Guest mini-games.
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class GuestGameManager : public PendingExecutor {
  SYS_TYPE(GuestGameManager, "Marovia.GuestGameManager", PendingExecutor)
  ~GuestGameManager() override;
};

}  // namespace Marovia
