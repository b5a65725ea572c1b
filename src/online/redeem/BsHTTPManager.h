#pragma once
// Redeem-code client.
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class BsHTTPManager : public PendingExecutor {
  SYS_TYPE(BsHTTPManager, "Marovia.BsHTTPManager", PendingExecutor)
  ~BsHTTPManager() override;
};

}  // namespace Marovia
