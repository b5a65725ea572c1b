#pragma once
// Time pass state.
#include "framework/scope/PendingModel.h"

namespace Marovia {

using Vosk::PendingModel;

class TimePassCardModelManager : public PendingModel {
  SYS_TYPE(TimePassCardModelManager, "Marovia.TimePassCardModelManager", PendingModel)
  ~TimePassCardModelManager() override;
 public:
  // The time pass runs, and its HUD button has something to claim; neither before the pass exists.
  virtual bool IsActivity() const { return false; }
  virtual bool GetMainTimePassCardRedPoint() const { return false; }
};

}  // namespace Marovia
