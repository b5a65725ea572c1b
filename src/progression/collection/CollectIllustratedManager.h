#pragma once
// Collection book progress.
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class CollectIllustratedManager : public PendingExecutor {
  SYS_TYPE(CollectIllustratedManager, "Marovia.CollectIllustratedManager", PendingExecutor)
  ~CollectIllustratedManager() override;
 public:
  // Evaluates the book's red point and tells the HUD (message 16); the book has no entries,
  // so the point is off.
  virtual void RefreshEntranceTip();
};

}  // namespace Marovia
