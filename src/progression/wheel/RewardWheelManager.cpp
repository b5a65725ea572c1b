#include "progression/wheel/RewardWheelManager.h"

#include "common/records/ConfigRows.h"
#include "common/time/TimeSystem.h"
#include "common/records/RewardRecords.h"
#include "data/assets/AssetsManager.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/time/DateTime.h"

namespace Marovia {

RewardWheelManager::~RewardWheelManager() = default;

void RewardWheelManager::RefreshTime() {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->RewardWheelSaveData) return;
  auto& wheel = *save->RewardWheelSaveData;
  const sys::DateTime today = TimeSystem::GetLocalTime().Date();
  if (wheel.RecordDate.Date() == today) return;
  wheel.RecordDate = today;
  wheel.TurnTimes = 0;
  wheel.curShowWheelRewardIds.clear();
  save->SaveRewardWheelSaveData();
}

bool RewardWheelManager::IsArriveLimitLv() const {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  if (!save || !assets) return false;
  for (const auto& [level, row] : assets->GetMaroviaLvInfos()) {
    (void)level;
    if (row && row->TurntableUnlock) return save->GetLv() >= row->Level;
  }
  return false;
}

bool RewardWheelManager::IsNeedAutoPopUI() const {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->RewardWheelSaveData) return false;
  const RewardWheelSaveData& wheel = *save->RewardWheelSaveData;
  return wheel.RecordDate.Date() != sys::DateTime::Today() || wheel.TurnTimes == 0;
}

int32_t RewardWheelManager::TurnTimes() {
  RefreshTime();
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  return save && save->RewardWheelSaveData ? save->RewardWheelSaveData->TurnTimes : 0;
}

}  // namespace Marovia
