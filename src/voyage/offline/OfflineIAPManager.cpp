/*
 * Keeps the list of owned assistants in memory and writes it to storage when one is gained.
 * InitManager has to run first: it supplies the storage service, without which SaveData returns
 * without writing. Ownership questions are answered from the loaded list alone.
 */
#include "voyage/offline/OfflineIAPManager.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/storage/StorageSystem.h"
#include "ui/voyage/offline/OfflineExecutors.h"
#include "ui/voyage/offline/OfflineRewardPanelMsg.h"

namespace Marovia {

OfflineIAPManager::OfflineIAPManager() = default;
OfflineIAPManager::~OfflineIAPManager() = default;

void OfflineIAPManager::InitManager(Vosk::ILifeScope* lifeScope) {
  ThisScope.Bind(lifeScope, [this] { storageSystem = nullptr; });
  storageSystem = lifeScope ? lifeScope->Get<Vosk::StorageSystem>(true) : nullptr;
  // The former record is dropped before reading, so binding to another scope does not carry over
  // the previous list.
  OfflineIAPData_ = nullptr;
  if (storageSystem)
    OfflineIAPData_ = Utils::ReadDataByVer<std::shared_ptr<OfflineIAPData>>(*storageSystem, OfflineIAPData::SaveKey);
  if (!OfflineIAPData_) OfflineIAPData_ = OfflineIAPData::NewGame();
}

bool OfflineIAPManager::IsNoAssistantId(OfflineRoleType id) const {
  // Before a record is loaded, the answer matches the list NewGame would create.
  if (!OfflineIAPData_) return id == OfflineRoleType::VisitorName_400046;
  const auto& ids = OfflineIAPData_->Id;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void OfflineIAPManager::SaveOfflineIAP(OfflineRoleType id) {
  if (ThisScope.Gone("SaveOfflineIAP")) return;
  if (!OfflineIAPData_) OfflineIAPData_ = OfflineIAPData::NewGame();
  // Only a new id extends the list and refreshes the panel, but the save below runs for an owned
  // id too.
  if (!IsNoAssistantId(id)) {
    OfflineIAPData_->Id.push_back(id);
    if (auto* panel = ThisScope ? ThisScope->Get<OfflineRewardUIExecutor>(false) : nullptr)
      Send(panel, OfflineRewardPanelMsg::RefreshUI);
  }
  SaveData();
}

void OfflineIAPManager::SaveData() {
  if (ThisScope.Gone("SaveData")) return;
  if (!storageSystem || !OfflineIAPData_) return;
  // A failed write is logged and goes no further; the list in memory keeps the new assistant.
  try {
    Utils::SaveDataByVer(*storageSystem, OfflineIAPData::SaveKey, *OfflineIAPData_);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("Could not save the record 'OfflineIAPSaveData': ") + e.what());
  }
}

}  // namespace Marovia
