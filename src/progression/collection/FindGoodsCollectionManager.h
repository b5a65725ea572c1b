#pragma once
// Found-goods page of the collection book.
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class FindGoodsCollectionManager : public PendingExecutor {
  SYS_TYPE(FindGoodsCollectionManager, "Marovia.FindGoodsCollectionManager", PendingExecutor)
  ~FindGoodsCollectionManager() override;
};

}  // namespace Marovia
