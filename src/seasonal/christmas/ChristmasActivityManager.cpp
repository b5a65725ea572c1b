#include "seasonal/christmas/ChristmasActivityManager.h"

#include <memory>

#include "common/utils/Utils.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/storage/StorageSystem.h"
#include "framework/scope/Send.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/ui/BuildingMergePanelMsg.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

ChristmasActivityManager::~ChristmasActivityManager() = default;

void ChristmasActivityManager::OnInit() {
  auto* storage = ThisScope() ? ThisScope()->Get<Vosk::StorageSystem>(true) : nullptr;
  if (!storage) return;
  if (auto saved = Utils::ReadDataByVer<std::shared_ptr<ChristmasActivitySaveData>>(*storage,
                                                                                     ChristmasActivitySaveData::SaveKey))
    data_ = *saved;
}

void ChristmasActivityManager::SaveData() {
  auto* storage = ThisScope() ? ThisScope()->Get<Vosk::StorageSystem>(true) : nullptr;
  if (!storage) return;
  try {
    Utils::SaveDataByVer(*storage, ChristmasActivitySaveData::SaveKey, data_);
  } catch (const Vosk::StorageIOException& e) {
    engine::Debug::LogError(std::string("Could not save the contest record: ") + e.what());
  }
}

std::string ChristmasActivityManager::GetChristmasMergeIcon() const {
  return data_.TeamId == 1 ? "pic_merge_item_socks_red" : "pic_merge_item_socks_green";
}

std::string ChristmasActivityManager::GetScoreIconName() const {
  return HudText::Get(data_.TeamId == 1 ? "Christmas_des_icon1" : "Christmas_des_icon2");
}

void ChristmasActivityManager::AddPoints(int32_t points) {
  data_.Points += points;
  data_.WaitingForUploadPoints += points;
  SaveData();
  Vosk::Send(Vosk::Service<BuildingMergeUIExecutor>(thisScope_), BuildingMergePanelMsg::RefreshChristmasScore);
}

}  // namespace Marovia
