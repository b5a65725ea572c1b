#include "progression/wheel/RewardWheelManager.h"

#include "common/time/TimeSystem.h"
#include "common/records/RewardRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"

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

}  // namespace Marovia
