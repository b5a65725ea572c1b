#include "progression/missions/MissionManager.h"

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

MissionManager::MissionManager() = default;
MissionManager::~MissionManager() = default;

void MissionManager::NotifiRefreshUI() {
  auto* hud = ThisScope() ? ThisScope()->Get<MainUIExecutor>(false) : nullptr;
  Send(hud, MainPanelMsg::RefreshMission);
}

bool MissionManager::HadCollectCoinMission() const { return false; }
bool MissionManager::CheckShowHandTip() const { return true; }
void MissionManager::RefreshAllItems() {}
void MissionManager::SetBuildUpgradeLastProgress(int32_t, bool) {}
bool MissionManager::CanShowRedTips() const { return false; }
const MissionConfig* MissionManager::FindBuildLevelMissionConfig(int32_t) const { return nullptr; }
void MissionManager::Launch() {}
void MissionManager::SetIncentiveVideoCount() {}
void MissionManager::AddRecruitmentCumulativeStar(int32_t) {}
void MissionManager::AddSailCount() {}
void MissionManager::GetCurMissionFirstId() {}
void MissionManager::AddPortInvest() {}
bool MissionManager::IsShowReddot(bool) { return false; }

bool MissionManager::IsMissionComplete(int32_t missionId) const {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  const auto* missions = save ? save->MissionSaveData.get() : nullptr;
  return missions && (missions->CompleteIds.ContainsKey(missionId) || missions->DailyCompleteIds.ContainsKey(missionId));
}

}  // namespace Marovia
