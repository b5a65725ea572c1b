#pragma once
// The shop's service: it keeps the shop record (rewarded adverts watched in total), read from its
// key when the scope is built and written by SaveData.
#include <memory>

#include "common/records/SavedRecords.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class StoreManager : public PendingExecutor {
  SYS_TYPE(StoreManager, "Marovia.StoreManager", PendingExecutor)
 public:
  ~StoreManager() override;
  void OnInit() override;
  virtual void SaveData();
  std::shared_ptr<::Marovia::StoreRecordData> StoreRecordData = std::make_shared<::Marovia::StoreRecordData>();
};

}  // namespace Marovia
