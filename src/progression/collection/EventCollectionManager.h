#pragma once
// Special-event page of the collection book.
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class EventCollectionManager : public PendingExecutor {
  SYS_TYPE(EventCollectionManager, "Marovia.EventCollectionManager", PendingExecutor)
  ~EventCollectionManager() override;
};

}  // namespace Marovia
