#include "activities/carousel/ActivityManagers.h"

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "engine/core/GameObject.h"

#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/text/Formatter.h"

namespace Marovia {

ActivityCarouselManager::~ActivityCarouselManager() = default;
LeaderboardSimulateManager::~LeaderboardSimulateManager() = default;
MainPanelManager::~MainPanelManager() = default;

void MainPanelManager::SetUpEntryItem(engine::RectTransform* container, engine::GameObject*) {
  entryContainer = engine::Ref<engine::RectTransform>(container);
  ++entrySetUps;
  ShowActivityEntryItemCon();
}

void MainPanelManager::ShowActivityEntryItemCon() {
  if (engine::RectTransform* container = entryContainer.Get())
    container->gameObject()->SetActive(container->childCount() > 0);
}

void ActivityCarouselManager::FirstActivityOpen(bool) {}
void ActivityCarouselManager::AddJigsawPuzzleFragment(const std::vector<int32_t>&) {}
void ActivityCarouselManager::EnterActivity(MaroviaCommon::ActivityId, bool) {}
void ActivityCarouselManager::EndActivity(MaroviaCommon::ActivityId, bool, bool) {}
void ActivityCarouselManager::ActivityRewardClaimed(MaroviaCommon::ActivityId) {}
std::shared_ptr<ActivityDetailSaveData> ActivityCarouselManager::GetActivityDetailSaveData(MaroviaCommon::ActivityId) {
  return nullptr;
}
Vosk::PanelPopData ActivityCarouselManager::CreateActivityEndPopData(const ActivityDetailSaveData&) { return {}; }
bool ActivityCarouselManager::IsActivityRewardUnclaimed(MaroviaCommon::ActivityId) { return false; }
bool ActivityCarouselManager::HadPropUnused(MaroviaCommon::ActivityId) { return false; }
int32_t ActivityCarouselManager::RemainingPropsNum(MaroviaCommon::ActivityId) { return 0; }
int32_t ActivityCarouselManager::JigsawPuzzleRewardCoin(float) { return 0; }
std::string ActivityCarouselManager::ActivityRemainingTimeStr(sys::TimeSpan span) {
  if (span.TotalSeconds() <= 0) return "0m0s";
  if (span.TotalHours() < 1) return sys::Format("{0:00}m{1:00}s", span.Minutes(), span.Seconds());
  return sys::Format("{0:00}h{1:00}m", static_cast<int32_t>(span.TotalHours()), span.Minutes());
}
std::shared_ptr<std::vector<int32_t>> ActivityCarouselManager::GetJigsawPuzzleRewardIds() {
  return std::make_shared<std::vector<int32_t>>();
}
std::shared_ptr<GetRewardInfo> ActivityCarouselManager::JigsawPuzzleUnclaimedRewardInfo(bool) { return nullptr; }
std::shared_ptr<GetRewardInfo> ActivityCarouselManager::GetActivityUnclaimedRewardInfo(MaroviaCommon::ActivityId) {
  return nullptr;
}
void MainPanelManager::RefreshActivityEntryPropNum(MaroviaCommon::ActivityId) {}
void MainPanelManager::RefreshAllActivityEntryPropNum() {}
void MainPanelManager::RefreshGroupsActivity(bool) {}

void LeaderboardSimulateManager::AddLeaderboardAdCount() { ++adCount; }

void LeaderboardSimulateManager::AddLeaderboardSpendDiamonds(int32_t diamond) {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->LeaderboardSaveData) return;
  auto& race = *save->LeaderboardSaveData;
  if (race.Status != MaroviaCommon::LeaderboardStatus::Open) return;
  race.SpendDiamonds += diamond;
  save->SaveLeaderboardData();
}

}  // namespace Marovia
