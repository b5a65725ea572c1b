#pragma once
// Level pass state.
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class EdPassCardModelManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(EdPassCardModelManager, "Marovia.EdPassCardModelManager", PendingExecutor, Vosk::IUpdate)
  ~EdPassCardModelManager() override;
 public:
  void Update(float) override {}
  // Reads the pass tables once the start-up load has filled them.
  virtual void InitData() {}
};

}  // namespace Marovia
