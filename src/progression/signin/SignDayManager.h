#pragma once
// Seven-day sign-in.
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class SignDayManager : public PendingExecutor {
  SYS_TYPE(SignDayManager, "Marovia.SignDayManager", PendingExecutor)
 public:
  ~SignDayManager() override;
  // The last sign-in was on another local date than today.
  bool IsNeedAutoPopUI() const;
  // The ship level has reached the first level whose row opens the sign-in.
  bool IsArriveLimitLv() const;
};

}  // namespace Marovia
