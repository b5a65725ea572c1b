#include "seasonal/christmas/ChristmasActivityManager.h"

#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/ui/BuildingMergePanelMsg.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

ChristmasActivityManager::~ChristmasActivityManager() = default;

std::string ChristmasActivityManager::GetChristmasMergeIcon() const {
  return data_.TeamId == 1 ? "pic_merge_item_socks_red" : "pic_merge_item_socks_green";
}

std::string ChristmasActivityManager::GetScoreIconName() const {
  return HudText::Get(data_.TeamId == 1 ? "Christmas_des_icon1" : "Christmas_des_icon2");
}

void ChristmasActivityManager::AddPoints(int32_t points) {
  data_.Points += points;
  data_.WaitingForUploadPoints += points;
  Vosk::Send(Vosk::Service<BuildingMergeUIExecutor>(thisScope_), BuildingMergePanelMsg::RefreshChristmasScore);
}

}  // namespace Marovia
