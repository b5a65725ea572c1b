#include "activities/carousel/ActivityManagers.h"

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/MainPanelManager.h"

#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"

namespace Marovia {

ActivityCarouselManager::~ActivityCarouselManager() = default;
LeaderboardSimulateManager::~LeaderboardSimulateManager() = default;
MainPanelManager::~MainPanelManager() = default;

void ActivityCarouselManager::FirstActivityOpen(bool) {}
void ActivityCarouselManager::AddJigsawPuzzleFragment(const std::vector<int32_t>&) {}
void MainPanelManager::RefreshActivityEntryPropNum(MaroviaCommon::ActivityId) {}

void LeaderboardSimulateManager::AddLeaderboardSpendDiamonds(int32_t diamond) {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->LeaderboardSaveData) return;
  auto& race = *save->LeaderboardSaveData;
  if (race.Status != MaroviaCommon::LeaderboardStatus::Open) return;
  race.SpendDiamonds += diamond;
  save->SaveLeaderboardData();
}

}  // namespace Marovia
