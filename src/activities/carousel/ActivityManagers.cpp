/*
 * Shows one entry card for the current activity of each saved group and refreshes the cards on a
 * timer. SetUpEntryItem stores the container and the template, then InitEntryItems puts the old
 * cards in a pool and takes cards out again through TakeItem while it walks the rotation record.
 * The timer and the lookup methods work on the list that this rebuild leaves in _items. Beside the
 * cards stand the activity-changed listeners, the text form of a remaining time and the race's
 * count of spent diamonds.
 */
#include "activities/carousel/ActivityManagers.h"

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

// The key is what RemoveActivityChanged needs later, so the caller has to keep it for as long as
// it listens.
void ActivityCarouselManager::ListenActivityChanged(const sys::EventKey& key, std::function<void()> action) {
  _onActivityChanged.Set(key, std::move(action));
}

void ActivityCarouselManager::RemoveActivityChanged(const sys::EventKey& key) { _onActivityChanged.Remove(key); }

void ActivityCarouselManager::ActivityChanged() { _onActivityChanged.Invoke(); }
LeaderboardSimulateManager::LeaderboardSimulateManager() = default;
LeaderboardSimulateManager::~LeaderboardSimulateManager() = default;
MainPanelManager::MainPanelManager() = default;
MainPanelManager::~MainPanelManager() = default;

// Has to run before cards can appear, since TakeItem cannot clone without both the template and
// the container.
void MainPanelManager::SetUpEntryItem(engine::RectTransform* container, engine::GameObject* templ) {
  entryContainer = engine::Ref<engine::RectTransform>(container);
  entryTemplate = engine::Ref<engine::GameObject>(templ);
  // The template itself is never shown as a card.
  if (templ) templ->SetActive(false);
  ++entrySetUps;
  InitEntryItems();
}

// Hands out a pooled card if one is still alive, otherwise a new clone. The caller has to activate
// the card and bind it to a record, as InitEntryItems does.
ActivityEntryItem* MainPanelManager::TakeItem() {
  while (!_pool.empty()) {
    engine::Ref<ActivityEntryItem> item = _pool.back();
    _pool.pop_back();
    // A pooled reference may outlive its card. Such a reference is already popped, so the loop
    // simply tries the next one.
    if (ActivityEntryItem* card = item.Get()) return card;
  }
  engine::GameObject* templ = entryTemplate.Get();
  engine::RectTransform* container = entryContainer.Get();
  // The template is checked for its card component before cloning, so no useless clone is left in
  // the container.
  if (!templ || !container || !templ->GetComponent<ActivityEntryItem>()) return nullptr;
  engine::GameObject* clone = engine::Instantiate(templ, container);
  return clone ? clone->GetComponent<ActivityEntryItem>() : nullptr;
}

// The shown cards go to the pool before new ones are taken, so a rebuild reuses them: with three
// cards shown and four needed, only one is cloned.
void MainPanelManager::InitEntryItems() {
  for (auto& item : _items)
    if (ActivityEntryItem* card = item.Get()) {
      card->gameObject()->SetActive(false);
      _pool.push_back(item);
    }
  _items.clear();
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  const auto* rotation = save ? save->ActivityCarouselSaveData.get() : nullptr;
  if (rotation) {
    for (const auto& [groupId, group] : rotation->GroupDic) {
      if (!group) continue;
      const auto index = static_cast<size_t>(group->ActivityIndex);
      // A saved index can point outside its group. With two activities, index 2 or -1 skips the
      // group instead of reading past the list.
      if (group->ActivityIndex < 0 || index >= group->Activities.size() || !group->Activities[index]) continue;
      const auto& record = group->Activities[index];
      if (record->Status == MaroviaCommon::ActivityDetailStatus::Close) continue;
      ActivityEntryItem* card = TakeItem();
      // Ends the whole walk; the cards made so far stay in use.
      if (!card) break;
      card->gameObject()->SetActive(true);
      // The scope is handed over before Init, so it is already in place when the card binds to its
      // record.
      card->SetLifeScope(ThisScope());
      card->Init(record);
      _items.emplace_back(card);
    }
  }
  _refreshTimer = 0.0f;
  ShowActivityEntryItemCon();
}

// Time is not counted while the game is loading or no card exists. The timer restarts from zero at
// each refresh, and only cards in Preview or Open are refreshed.
void MainPanelManager::Update(float deltaTime) {
  if (!MaroviaManager::I().LoadReady || _items.empty()) return;
  _refreshTimer += deltaTime;
  if (_refreshTimer < RefreshInterval) return;
  _refreshTimer = 0.0f;
  using St = MaroviaCommon::ActivityDetailStatus;
  for (const auto& item : _items) {
    ActivityEntryItem* card = item.Get();
    if (!card || !card->ActivityData) continue;
    if (card->ActivityData->Status == St::Preview || card->ActivityData->Status == St::Open) card->Refresh();
  }
}

// Hides the container when no live card is left, so an empty frame does not stay on screen.
void MainPanelManager::ShowActivityEntryItemCon() {
  engine::RectTransform* container = entryContainer.Get();
  if (!container) return;
  bool any = false;
  for (const auto& item : _items)
    if (item.Get()) any = true;
  container->gameObject()->SetActive(any);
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
  // A time that has run out, even a negative one, reads as zero instead of showing minus signs.
  if (span.TotalSeconds() <= 0) return "0m0s";
  if (span.TotalHours() < 1) return sys::Format("{0:00}m{1:00}s", span.Minutes(), span.Seconds());
  // Uses the total hours, so days are folded in: 1 day, 2 hours and 5 minutes reads 26h05m. Below
  // one hour the form changes, and 59 minutes 5 seconds reads 59m05s.
  return sys::Format("{0:00}h{1:00}m", static_cast<int32_t>(span.TotalHours()), span.Minutes());
}
std::shared_ptr<std::vector<int32_t>> ActivityCarouselManager::GetJigsawPuzzleRewardIds() {
  return std::make_shared<std::vector<int32_t>>();
}
std::shared_ptr<GetRewardInfo> ActivityCarouselManager::JigsawPuzzleUnclaimedRewardInfo(bool) { return nullptr; }
std::shared_ptr<GetRewardInfo> ActivityCarouselManager::GetActivityUnclaimedRewardInfo(MaroviaCommon::ActivityId) {
  return nullptr;
}
void MainPanelManager::RefreshActivityEntryPropNum(MaroviaCommon::ActivityId activityId) {
  for (const auto& item : _items)
    if (ActivityEntryItem* card = item.Get(); card && card->ActivityData && card->ActivityData->Id == activityId)
      card->RefreshPropNum();
}
void MainPanelManager::RefreshAllActivityEntryPropNum() {
  for (const auto& item : _items)
    if (ActivityEntryItem* card = item.Get()) card->RefreshPropNum();
}
void MainPanelManager::RefreshGroupsActivity(bool) { InitEntryItems(); }
// Gives the point of the first card for this activity, or null when it has no card, so callers
// must check.
engine::Transform* MainPanelManager::ActivityEntryBtnTrans(MaroviaCommon::ActivityId activityId) {
  for (const auto& item : _items)
    if (ActivityEntryItem* card = item.Get(); card && card->ActivityData && card->ActivityData->Id == activityId)
      return card->PropAnimPoint.Get();
  return nullptr;
}

void LeaderboardSimulateManager::AddLeaderboardAdCount() { ++adCount; }

void LeaderboardSimulateManager::AddLeaderboardSpendDiamonds(int32_t diamond) {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->LeaderboardSaveData) return;
  auto& race = *save->LeaderboardSaveData;
  // Diamonds spent outside an open race are dropped, not kept for the next round: 30 while open
  // and 20 in a preview add 30.
  if (race.Status != MaroviaCommon::LeaderboardStatus::Open) return;
  race.SpendDiamonds += diamond;
  save->SaveLeaderboardData();
}

}  // namespace Marovia
