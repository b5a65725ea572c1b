/*
 * Keeps a container of entry buttons in step with the saved activity rotation and does the
 * rotation's regular upkeep. SetUpEntryItem brings the groups up to date and then has
 * InitEntryItems build the buttons, reusing old ones from a pool. From then on Update counts race
 * time, refreshes the buttons and collects the groups whose time has run out, and
 * ActivityCarouselManager is given those to act on. Both managers work on the same save record,
 * and _items is the list that the refresh, lookup and visibility methods walk.
 */
#include "activities/carousel/MainPanelManager.h"

#include <algorithm>
#include <string>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "common/records/ActivityRecords.h"
#include "common/time/TimeSystem.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/storage/StorageSystem.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/EnumNames.h"
#include "ui/hud/activity/ActivityEntryItem.h"

namespace Marovia {

namespace {

using EntryAId = MaroviaCommon::ActivityId;
using EntrySt = MaroviaCommon::ActivityDetailStatus;

}  // namespace

// Lets callers reach the manager through the interface alone, without knowing its concrete class.
IActivityEntries* IActivityEntries::In(Vosk::ILifeScope* scope, bool findInParent) {
  return Vosk::Service<MainPanelManager>(scope, findInParent);
}

MainPanelManager::MainPanelManager() = default;
MainPanelManager::~MainPanelManager() = default;

void MainPanelManager::SyncSaveData() {
  Vosk::ILifeScope* scope = ThisScope();
  auto* storage = scope ? scope->Get<Vosk::StorageSystem>(true) : nullptr;
  // Preferences are left unwritten when the storage has stopped saving; a missing storage does not
  // hold them back. The rotation record below is saved in either case.
  if (!storage || !storage->StopSaving) engine::PlayerPrefs::Save();
  TimeSystem::OnApplicationQuit();
  if (auto* save = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr) save->SaveActivityCarouselData();
}

// The order counts: the groups are refreshed and the first opening handled, then merge entries are
// removed, and the buttons are built last so that they show the final lists.
void MainPanelManager::SetUpEntryItem(engine::RectTransform* container, engine::GameObject* templ) {
  entryContainer = engine::Ref<engine::RectTransform>(container);
  entryTemplate = engine::Ref<engine::GameObject>(templ);
  // The template itself is never shown as a button.
  if (templ) templ->SetActive(false);
  RefreshGroupsActivity(true);
  if (auto* rotation = ThisScope() ? ThisScope()->Get<ActivityCarouselManager>(false) : nullptr)
    rotation->FirstActivityOpen(true);
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  if (auto* record = save ? save->ActivityCarouselSaveData.get() : nullptr) {
    // The merge game is never played through the rotation: its first entry of each group goes.
    for (const auto& [groupId, group] : record->GroupDic) {
      if (!group) continue;
      auto& list = group->Activities;
      auto merge = std::find_if(list.begin(), list.end(), [](const auto& e) { return e && e->Id == EntryAId::MergeActivity; });
      if (merge == list.end()) continue;
      // Removes one entry per group and saves at once. If a second merge entry were listed,
      // InitEntryItems would still give it no button.
      list.erase(merge);
      save->SaveActivityCarouselData();
    }
  }
  InitEntryItems();
}

// Prefers a pooled button and drops references whose button is gone. It returns null when there is
// nothing to clone from or nowhere to put the clone.
ActivityEntryItem* MainPanelManager::TakeItem() {
  while (!_pool.empty()) {
    engine::Ref<ActivityEntryItem> item = _pool.back();
    _pool.pop_back();
    if (ActivityEntryItem* card = item.Get()) return card;
  }
  engine::GameObject* templ = entryTemplate.Get();
  engine::RectTransform* container = entryContainer.Get();
  if (!templ || !container || !templ->GetComponent<ActivityEntryItem>()) return nullptr;
  engine::GameObject* clone = engine::Instantiate(templ, container);
  return clone ? clone->GetComponent<ActivityEntryItem>() : nullptr;
}

// Rebuilds all buttons from the save: those in use are hidden and pooled first, then each listed
// entry that is neither closed nor a merge game takes one.
void MainPanelManager::InitEntryItems() {
  for (auto& item : _items)
    if (ActivityEntryItem* card = item.Get()) {
      card->gameObject()->SetActive(false);
      _pool.push_back(item);
    }
  _items.clear();
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  const auto* rotation = save ? save->ActivityCarouselSaveData.get() : nullptr;
  if (rotation && rotation->GroupDic.Count() > 0) {
    std::vector<std::shared_ptr<ActivityCarouselGroupData>> groups;
    for (const auto& [groupId, group] : rotation->GroupDic)
      if (group) groups.push_back(group);
    // Buttons are handed out by ascending group id, whatever order the dictionary yields: groups
    // 7, 2 and 5 are served as 2, 5, 7.
    std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a->GroupId < b->GroupId; });
    for (const auto& group : groups)
      for (const auto& entry : group->Activities) {
        // A closed entry has left its group; one still listed (an old save) gets no button.
        if (!entry || entry->Id == EntryAId::MergeActivity || entry->Status == EntrySt::Close) continue;
        ActivityEntryItem* card = TakeItem();
        if (!card) break;
        // A pooled button may still hang under an earlier container, so its parent is set each
        // time.
        if (engine::RectTransform* container = entryContainer.Get()) card->transform()->SetParent(container, false);
        card->transform()->SetLocalScale(engine::Vector3::one);
        // Activated first: its first activation looks its scope up, which the line after sets.
        card->gameObject()->SetActive(true);
        card->SetLifeScope(ThisScope());
        // Named after its activity, so that a tap can find it.
        card->gameObject()->SetName(std::string(EntryButtonPrefix) + std::string(sys::EnumToString(entry->Id)));
        card->Init(entry);
        _items.emplace_back(card);
      }
  }
  ReorderContainer();
  ShowActivityEntryItemCon();
}

// Puts everything that is not an entry button behind the entry buttons, with the seasonal ones
// last in the order of SeasonalButtonNames. With names S1, S2, the children X, card, S2, S1 end up
// as card, X, S1, S2.
void MainPanelManager::ReorderContainer() {
  engine::RectTransform* container = entryContainer.Get();
  if (!container) return;
  // Gathered before anything moves, because SetAsLastSibling shifts the child indices this loop
  // counts on.
  std::vector<engine::Transform*> others;
  for (int32_t i = 0; i < container->childCount(); ++i) {
    engine::Transform* child = container->GetChild(i);
    if (child && !child->gameObject()->GetComponent<ActivityEntryItem>()) others.push_back(child);
  }
  for (engine::Transform* child : others) child->SetAsLastSibling();
  for (const char* name : SeasonalButtonNames)
    for (engine::Transform* child : others)
      if (child->gameObject()->name() == name) child->SetAsLastSibling();
}

void MainPanelManager::RefreshEntryItems() {
  for (const auto& item : _items)
    if (ActivityEntryItem* card = item.Get()) card->Refresh();
}

void MainPanelManager::Update(float deltaTime) {
  if (!MaroviaManager::I().LoadReady) return;
  UpdateActivityOpenRemainingTime(deltaTime);
}

// Does its work once per RefreshInterval; the calls in between only add to the timer.
void MainPanelManager::UpdateActivityOpenRemainingTime(float deltaTime) {
  _activityEntryTimer += deltaTime;
  if (_activityEntryTimer < RefreshInterval) return;
  // The surplus is dropped: the next tick needs another full second.
  _activityEntryTimer = 0.0f;
  // Comes before the test for an empty list, so race time goes on counting even when no button is
  // shown.
  LeaderboardOnlineTime();
  if (_items.empty()) return;
  _activityChangedGroupIds.clear();
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  const auto* race = save ? save->LeaderboardSaveData.get() : nullptr;
  // An entry can qualify twice, when both its own time and its race have run out, yet its group is
  // listed once.
  auto addGroup = [this](int32_t groupId) {
    if (std::find(_activityChangedGroupIds.begin(), _activityChangedGroupIds.end(), groupId) == _activityChangedGroupIds.end())
      _activityChangedGroupIds.push_back(groupId);
  };
  // Held: refreshing a button may not rebuild the list while it is walked.
  const auto items = _items;
  for (const auto& item : items) {
    ActivityEntryItem* card = item.Get();
    if (!card || !card->ActivityData) continue;
    const ActivityDetailSaveData& entry = *card->ActivityData;
    if (entry.Status != EntrySt::Preview && entry.Status != EntrySt::Open) continue;
    card->Refresh();
    // The entry is held by reference, so this reads the status as it stands after Refresh.
    if (entry.Status == EntrySt::Open) {
      if (entry.IsActivityEnd()) addGroup(entry.GroupId);
      if (entry.Id == EntryAId::Leaderboard && race) {
        using RaceSt = MaroviaCommon::LeaderboardStatus;
        // A race has its own status and deadlines inside an open entry, so its group is reported
        // when the race runs out, even if the entry itself has time left.
        if ((race->Status == RaceSt::Preview && race->IsNextRoundPreviewExpired()) ||
            (race->Status == RaceSt::Open && race->IsExpired()))
          addGroup(entry.GroupId);
      }
    } else if (entry.IsPreviewEnd()) {
      addGroup(entry.GroupId);
    }
  }
  if (auto* rotation = ThisScope() ? ThisScope()->Get<ActivityCarouselManager>(false) : nullptr)
    rotation->RefreshGroupsActivity(_activityChangedGroupIds, false);
  // Saving every tick would be wasteful, so it happens once per SaveEveryTicks. Ticks without
  // buttons returned earlier and do not count.
  if (++_activityEntryUpdateCount >= SaveEveryTicks) {
    _activityEntryUpdateCount = 0;
    if (save) save->SaveActivityCarouselData();
  }
}

void MainPanelManager::LeaderboardOnlineTime() {
  Vosk::ILifeScope* scope = ThisScope();
  auto* simulation = scope ? scope->Get<LeaderboardSimulateManager>(false) : nullptr;
  auto* save = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  if (!simulation || !save || !save->LeaderboardSaveData || !simulation->CanAddLeaderboardPoints()) return;
  LeaderboardSaveData& race = *save->LeaderboardSaveData;
  race.OnlineTimer += 1;
  // One is added per tick, so the sixtieth tick brings the timer from 59 to 60, resets it to 0 and
  // reports one unit of online time.
  if (race.OnlineTimer > 59) {
    race.OnlineTimer = 0;
    simulation->AddLeaderboardOnlineTime();
  }
  // Has its own counter, because it counts only ticks in which the race can take points. Progress
  // made since the last save exists in memory only.
  if (++_leaderboardOnlineUpdateCount >= SaveEveryTicks) {
    _leaderboardOnlineUpdateCount = 0;
    save->SaveLeaderboardData();
  }
}

// The container stays visible for a live entry button or for any child that is not one. Pooled
// buttons remain children too, but the component test keeps them from counting.
void MainPanelManager::ShowActivityEntryItemCon() {
  engine::RectTransform* container = entryContainer.Get();
  if (!container) return;
  bool any = false;
  for (const auto& item : _items)
    if (item.Get()) any = true;
  for (int32_t i = 0; !any && i < container->childCount(); ++i)
    if (engine::Transform* child = container->GetChild(i); child && !child->gameObject()->GetComponent<ActivityEntryItem>())
      any = true;
  container->gameObject()->SetActive(any);
}

// Stops at the first button that matches, so one button per activity is refreshed.
void MainPanelManager::RefreshActivityEntryPropNum(EntryAId activityId) {
  for (const auto& item : _items)
    if (ActivityEntryItem* card = item.Get(); card && card->ActivityData && card->ActivityData->Id == activityId) {
      card->RefreshPropNum();
      return;
    }
}

void MainPanelManager::RefreshAllActivityEntryPropNum() {
  for (const auto& item : _items)
    if (ActivityEntryItem* card = item.Get()) card->RefreshPropNum();
}

void MainPanelManager::RefreshGroupsActivity(bool isRestart) {
  auto* save = ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
  auto* rotation = ThisScope() ? ThisScope()->Get<ActivityCarouselManager>(false) : nullptr;
  const auto* record = save ? save->ActivityCarouselSaveData.get() : nullptr;
  if (!rotation || !record) return;
  std::vector<int32_t> ids;
  // The ids are copied out first, so the carousel manager is not called while this loop is still
  // walking the dictionary.
  for (const auto& [groupId, group] : record->GroupDic) ids.push_back(groupId);
  rotation->RefreshGroupsActivity(ids, isRestart);
}

// Null means that the activity has no button at the moment or that its button has no animation
// point, so callers must check.
engine::Transform* MainPanelManager::ActivityEntryBtnTrans(EntryAId activityId) {
  for (const auto& item : _items)
    if (ActivityEntryItem* card = item.Get(); card && card->ActivityData && card->ActivityData->Id == activityId)
      return card->PropAnimPoint.Get();
  return nullptr;
}

}  // namespace Marovia
