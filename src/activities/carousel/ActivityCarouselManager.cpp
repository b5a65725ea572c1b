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

ActivityCarouselManager::ActivityCarouselManager() = default;
ActivityCarouselManager::~ActivityCarouselManager() = default;

void ActivityCarouselManager::ListenActivityChanged(const sys::EventKey& key, std::function<void()> action) {
  _onActivityChanged.Set(key, std::move(action));
}

void ActivityCarouselManager::RemoveActivityChanged(const sys::EventKey& key) { _onActivityChanged.Remove(key); }

void ActivityCarouselManager::ActivityChanged() { _onActivityChanged.Invoke(); }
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

}  // namespace Marovia
