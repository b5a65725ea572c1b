/*
 * Redraws the HUD's mission display and starts the wheel's record afresh on a new day. Both
 * actions look up their target through the scope at each call and do nothing without it.
 */
#include "progression/ProgressionManagers.h"

#include "common/time/TimeSystem.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"
#include "ui/hud/HudExecutors.h"
#include "ui/hud/MainPanelMsg.h"

namespace Marovia {

CollectIllustratedManager::~CollectIllustratedManager() = default;
EventCollectionManager::~EventCollectionManager() = default;
FindGoodsCollectionManager::~FindGoodsCollectionManager() = default;
GuestLotteryManager::~GuestLotteryManager() = default;
MissionManager::~MissionManager() = default;
RewardWheelManager::~RewardWheelManager() = default;
RoleCollectionManager::~RoleCollectionManager() = default;
SignDayManager::~SignDayManager() = default;

void MissionManager::NotifiRefreshUI() {
  // A refresh asked for while there is no HUD is dropped, not kept for later.
  auto* hud = ThisScope() ? ThisScope()->Get<MainUIExecutor>(false) : nullptr;
  if (hud) hud->Invoke(static_cast<int32_t>(MainPanelMsg::RefreshMission), {});
}

void RewardWheelManager::RefreshTime() {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->RewardWheelSaveData) return;
  auto& wheel = *save->RewardWheelSaveData;
  const sys::DateTime today = TimeSystem::GetLocalTime().Date();
  // Compares dates without the time of day: a record from 23:50 is reset at 00:10. Writing today's
  // date below makes further calls that day return here, which keeps the turns taken since.
  if (wheel.RecordDate.Date() == today) return;
  wheel.RecordDate = today;
  wheel.TurnTimes = 0;
  wheel.curShowWheelRewardIds.clear();
  save->SaveRewardWheelSaveData();
}

}  // namespace Marovia
