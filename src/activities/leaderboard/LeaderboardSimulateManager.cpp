#include "activities/leaderboard/LeaderboardSimulateManager.h"

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/state/MaroviaManager.h"
#include "ui/hud/activity/ActivityEntryItem.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

LeaderboardSimulateManager::LeaderboardSimulateManager() = default;
LeaderboardSimulateManager::~LeaderboardSimulateManager() = default;
void LeaderboardSimulateManager::AddLeaderboardAdCount() {}
void LeaderboardSimulateManager::AddLeaderboardEarnCash(BigNum) {}

void LeaderboardSimulateManager::AddLeaderboardSpendDiamonds(int32_t diamond) {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->LeaderboardSaveData) return;
  auto& race = *save->LeaderboardSaveData;
  if (race.Status != MaroviaCommon::LeaderboardStatus::Open) return;
  race.SpendDiamonds += diamond;
  save->SaveLeaderboardData();
}

bool LeaderboardSimulateManager::CanAddLeaderboardPoints() {
  Vosk::ILifeScope* scope = ThisScope();
  auto* save = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  auto* rotation = scope ? scope->Get<ActivityCarouselManager>(false) : nullptr;
  if (!save || !save->LeaderboardSaveData || !rotation) return false;
  const auto& race = *save->LeaderboardSaveData;
  return rotation->IsActivityOpen(static_cast<int32_t>(MaroviaCommon::ActivityId::Leaderboard)) &&
         race.Status == MaroviaCommon::LeaderboardStatus::Open && race.StartTime && !race.IsExpired();
}

void LeaderboardSimulateManager::AddLeaderboardOnlineTime() {
  if (!CanAddLeaderboardPoints()) return;
  auto* save = ThisScope()->Get<MaroviaSaveModel>(false);
  save->LeaderboardSaveData->OnlineTime += 1;
}

}  // namespace Marovia
