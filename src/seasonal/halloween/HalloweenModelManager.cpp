#include "seasonal/halloween/HalloweenModelManager.h"

#include <string>

#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/storage/StorageSystem.h"

namespace Marovia {

SYS_JSON_DEFINE(HalloweenDayData)
SYS_JSON_DEFINE(HalloweenSaveData)

HalloweenModelManager::~HalloweenModelManager() = default;

void HalloweenModelManager::OnInit() {
  auto* storage = ThisScope() ? ThisScope()->Get<Vosk::StorageSystem>(true) : nullptr;
  if (!storage) return;
  if (auto saved = Utils::ReadDataByVer<std::shared_ptr<::Marovia::HalloweenSaveData>>(*storage,
                                                                                        HalloweenSaveData::SaveKey))
    HalloweenSaveData = saved;
}

void HalloweenModelManager::SaveData() {
  auto* storage = ThisScope() ? ThisScope()->Get<Vosk::StorageSystem>(true) : nullptr;
  if (!storage || !HalloweenSaveData) return;
  try {
    Utils::SaveDataByVer(*storage, HalloweenSaveData::SaveKey, *HalloweenSaveData);
  } catch (const Vosk::StorageIOException& e) {
    engine::Debug::LogError(std::string("Could not save the Halloween pass record: ") + e.what());
  }
}

}  // namespace Marovia
