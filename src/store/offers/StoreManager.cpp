/*
 * Loads the saved shop record when the service starts and writes it back when SaveData is called.
 */
#include "store/offers/StoreManager.h"

#include <string>

#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/StorageSystem.h"

namespace Marovia {

StoreManager::~StoreManager() = default;

void StoreManager::OnInit() {
  auto* storage = ThisScope() ? ThisScope()->Get<Vosk::StorageSystem>(true) : nullptr;
  if (!storage) return;
  // Without a saved record the default one made with the object stays, which SaveData relies on
  // when it dereferences the pointer.
  if (auto saved = Utils::ReadDataByVer<std::shared_ptr<::Marovia::StoreRecordData>>(*storage, StoreRecordData::SaveKey))
    StoreRecordData = saved;
}

void StoreManager::SaveData() {
  auto* storage = ThisScope() ? ThisScope()->Get<Vosk::StorageSystem>(true) : nullptr;
  if (!storage) return;
  try {
    Utils::SaveDataByVer(*storage, StoreRecordData::SaveKey, *StoreRecordData);
  } catch (const Vosk::StorageIOException& e) {
    // The failure ends here, so callers of SaveData are not told of it.
    engine::Debug::LogError(std::string("Could not save the shop record: ") + e.what());
  }
}

}  // namespace Marovia
