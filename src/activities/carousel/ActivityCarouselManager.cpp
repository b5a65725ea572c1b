/*
 * Moves each saved activity group through its configured list, with the save record as the only
 * lasting state. FirstActivityOpen seeds a group once the ship level allows it; from then on
 * RefreshGroupsActivity asks RefreshActivity whether the current entry's time is up. If so,
 * OpenNextActivity retires the entry and AddNextActivity files its successor, with OpenActivity
 * doing the work of going live. EndActivity reaches the same successor step on request. At launch,
 * pop-ups are collected for a later list and the HUD is left alone; during play they go straight
 * into the pop-up queue and the HUD entries are rebuilt or refreshed.
 */
#include "activities/carousel/ActivityCarouselManager.h"

#include <algorithm>

#include "activities/carousel/MainPanelManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "common/records/ConfigRows.h"
#include "common/time/TimeSystem.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetDeliveryType.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "events/EventManager.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/Foredeck.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "game/popup/AutoPopLayerManger.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "online/notification/NotificationManager.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Marovia {

namespace {

using RotAId = MaroviaCommon::ActivityId;
using RotSt = MaroviaCommon::ActivityDetailStatus;
using RotRaceSt = MaroviaCommon::LeaderboardStatus;

// Makes a new object per call, so no two records share a stamp that one of them might later
// change.
std::shared_ptr<Vosk::DateTimeEx> RotationStamp(sys::DateTime when) { return std::make_shared<Vosk::DateTimeEx>(when); }

}  // namespace

IActivityCarousel* IActivityCarousel::In(Vosk::ILifeScope* scope, bool findInParent) {
  return Vosk::Service<ActivityCarouselManager>(scope, findInParent);
}

ActivityCarouselManager::ActivityCarouselManager() = default;
ActivityCarouselManager::~ActivityCarouselManager() = default;

void ActivityCarouselManager::ListenActivityChanged(const sys::EventKey& key, std::function<void()> action) {
  _onActivityChanged.Set(key, std::move(action));
}

void ActivityCarouselManager::RemoveActivityChanged(const sys::EventKey& key) { _onActivityChanged.Remove(key); }

void ActivityCarouselManager::ActivityChanged() { _onActivityChanged.Invoke(); }

// Service looks in this manager's own scope only and gives null without one, so callers must test
// the result.
MaroviaSaveModel* ActivityCarouselManager::Save() const { return Service<MaroviaSaveModel>(); }

AssetsManager* ActivityCarouselManager::Assets() const { return Service<AssetsManager>(); }

bool ActivityCarouselManager::PackPresent() const {
  // The pack manager belongs to the application's scope, above the game's.
  auto* packs = ThisScope() ? ThisScope()->Get<RemoteAssetPackMgr>(true) : nullptr;
  // A missing pack manager counts as a missing pack, which suppresses the pop-ups but not the
  // rotation itself.
  return packs && packs->IsDownload(AssetDeliveryType::Remote_Activity);
}

ActivityCarouselSaveData* ActivityCarouselManager::ActivityData() const {
  auto* save = Save();
  return save ? save->ActivityCarouselSaveData.get() : nullptr;
}

void ActivityCarouselManager::SaveData() {
  if (auto* save = Save()) save->SaveActivityCarouselData();
}

const ActivityCarouselConfig* ActivityCarouselManager::GroupConfig(int32_t groupId) const {
  auto* assets = Assets();
  if (!assets) return nullptr;
  const auto* row = assets->Activities().ActivityCarouselConfigDic.Find(groupId);
  return row ? row->get() : nullptr;
}

const ActivityCarouselInfo* ActivityCarouselManager::InfoOf(int32_t activityId) const {
  auto* assets = Assets();
  if (!assets) return nullptr;
  const auto* row = assets->Activities().ActivityCarouselInfoDic.Find(activityId);
  return row ? row->get() : nullptr;
}

// Matching by id alone is enough because AddNextActivity removes an older entry of the same id
// before adding one. The result is null once the group's id has been set to -1 for want of a next
// activity.
std::shared_ptr<ActivityDetailSaveData> ActivityCarouselManager::CurrentEntry(const ActivityCarouselGroupData& group) const {
  for (const auto& entry : group.Activities)
    if (entry && entry->Id == group.ActivityId) return entry;
  return nullptr;
}

// Takes the first match whatever its status, so a finished entry still kept for its rewards can be
// returned; callers that need a live one must check Status.
std::shared_ptr<ActivityDetailSaveData> ActivityCarouselManager::GetActivityDetailSaveData(RotAId id) {
  auto* data = ActivityData();
  if (!data) return nullptr;
  for (const auto& [groupId, group] : data->GroupDic) {
    if (!group) continue;
    for (const auto& entry : group->Activities)
      if (entry && entry->Id == id) return entry;
  }
  return nullptr;
}

// Keeps searching past an entry of the same id that is not open, which GetActivityDetailSaveData
// would stop at.
bool ActivityCarouselManager::IsActivityOpen(int32_t id) const {
  auto* data = ActivityData();
  if (!data) return false;
  for (const auto& [groupId, group] : data->GroupDic) {
    if (!group) continue;
    for (const auto& entry : group->Activities)
      if (entry && static_cast<int32_t>(entry->Id) == id && entry->Status == RotSt::Open) return true;
  }
  return false;
}

// Returns a reference to the member list, so the next call changes what an earlier caller still
// holds. Copy it before looping over code that may call this again.
const std::vector<RotAId>& ActivityCarouselManager::CurActivityIds() {
  _curActivityIds.clear();
  if (auto* data = ActivityData())
    for (const auto& [groupId, group] : data->GroupDic) {
      if (!group) continue;
      for (const auto& entry : group->Activities)
        if (entry && entry->Status == RotSt::Open) _curActivityIds.push_back(entry->Id);
    }
  return _curActivityIds;
}

std::string ActivityCarouselManager::ActivityRemainingTimeStr(sys::TimeSpan span) {
  if (span.TotalSeconds() <= 0) return "0m0s";
  // Days are folded into the hours: 1 day, 2 hours and 5 minutes gives 26, shown as "26h05m". From
  // one hour upwards the seconds are dropped.
  const int32_t hours = span.Days() * 24 + span.Hours();
  if (hours == 0) return sys::Format("{0:00}m{1:00}s", span.Minutes(), span.Seconds());
  return sys::Format("{0:00}h{1:00}m", hours, span.Minutes());
}

// Reads the group's stored index, so it must be called before AddNextActivity moves that index, or
// after it when the activity following the new one is wanted. On a missing or empty row the result
// keeps ActivityId -1, which AddNextActivity takes as "nothing follows".
NextActivityConfig ActivityCarouselManager::NextActivityConfigOf(const ActivityCarouselGroupData& group) const {
  NextActivityConfig next;
  const ActivityCarouselConfig* config = GroupConfig(group.GroupId);
  if (!config || config->Activities.empty()) return next;
  const int32_t count = static_cast<int32_t>(config->Activities.size());
  // With three activities, index 0 gives 1 and index 2 wraps to 0. The reset value -1 also gives
  // 0, and max catches anything lower. A group with one activity follows itself.
  const int32_t index = group.ActivityIndex + 1 < count ? std::max(0, group.ActivityIndex + 1) : 0;
  const auto& row = config->Activities[static_cast<size_t>(index)];
  if (!row) return next;
  next.ActivityIndex = index;
  next.ActivityId = row->Id;
  next.Duration = row->Duration;
  next.PreviewDur = row->PreviewDur;
  return next;
}

void ActivityCarouselManager::RefreshAllEntryPropNum() {
  if (auto* entries = Service<MainPanelManager>()) entries->RefreshAllActivityEntryPropNum();
}

void ActivityCarouselManager::SendEventConAnima() {
  Vosk::Send(Service<MainUIExecutor>(), MainPanelMsg::ShowActivityEventConAnima);
}

void ActivityCarouselManager::FirstActivityOpen(bool isLaunch) {
  auto* save = Save();
  auto* data = ActivityData();
  auto* assets = Assets();
  if (!save || !data || !assets) return;
  // A merge game still waiting for its level never opens through the rotation.
  for (const auto& [groupId, group] : data->GroupDic) {
    if (!group) continue;
    auto& list = group->Activities;
    // Searches from the back, so the latest such entry is the one dropped.
    auto last = std::find_if(list.rbegin(), list.rend(), [](const auto& e) {
      return e && e->Id == RotAId::MergeActivity && e->Status == RotSt::LvPreview;
    });
    if (last == list.rend()) continue;
    // A reverse iterator's base() points one element past the one it denotes, hence the step
    // forward before converting it for erase.
    list.erase(std::next(last).base());
    // Clearing the flag lets the loop below seed this group again, as its only entry path requires
    // FirstOpen to be false.
    group->FirstOpen = false;
    save->SaveActivityCarouselData();
  }
  bool added = false, opened = false;
  const int32_t level = save->GetLv();
  for (const auto& [groupId, config] : assets->Activities().ActivityCarouselConfigDic) {
    // Only the first activity of a group is gated by level here; later ones follow by time through
    // OpenNextActivity.
    if (!config || level < config->PreviewLevel || config->Activities.empty() || !config->Activities.front()) continue;
    auto* slot = data->GroupDic.Find(config->GroupId);
    if (!slot || !*slot) {
      data->GroupDic.Set(config->GroupId, std::make_shared<ActivityCarouselGroupData>(config->GroupId));
      // Looked up again because the earlier pointer was null or led to an empty value, and the
      // code below needs the stored group.
      slot = data->GroupDic.Find(config->GroupId);
    }
    ActivityCarouselGroupData& group = **slot;
    const ActivityCarouselInfo& first = *config->Activities.front();
    auto entry = GetActivityDetailSaveData(static_cast<RotAId>(first.Id));
    if (entry) {
      // Below the open level the entry stays as it is, and at launch its pop-up is filed again. At
      // or above it, only a level preview is opened; entries in other states belong to
      // RefreshActivity.
      if (level < config->OpenLevel) {
        if (isLaunch) AddActivityPopData(entry);
      } else if (entry->Status == RotSt::LvPreview) {
        OpenActivity(entry, isLaunch);
        opened = true;
      }
    } else if (!group.FirstOpen) {
      // Index 0 marks the first row as current, so the next advance takes row 1. With a preview
      // level of 5 and an open level of 8, a ship at level 6 gets a level preview, while one at
      // level 9 gets the activity open at once.
      NextActivityConfig next{first.Id, 0, first.Duration, first.PreviewDur};
      auto created = AddNextActivity(group, &next, level >= config->OpenLevel ? RotSt::Open : RotSt::LvPreview, isLaunch);
      added = true;
      // Stays set after the first entry is gone, so a group that has moved on is not started over
      // from its first activity.
      group.FirstOpen = true;
      if (isLaunch) AddActivityPopData(created);
    }
  }
  auto* entries = Service<MainPanelManager>();
  // A new entry needs the HUD items rebuilt, while an opened one only needs them refreshed. When
  // both happened, the rebuild covers both.
  if (added) {
    save->SaveActivityCarouselData();
    if (entries) entries->InitEntryItems();
    ActivityChanged();
  } else if (opened) {
    save->SaveActivityCarouselData();
    if (entries) entries->RefreshEntryItems();
    ActivityChanged();
  }
  SendEventConAnima();
}

std::shared_ptr<ActivityDetailSaveData> ActivityCarouselManager::AddNextActivity(ActivityCarouselGroupData& group,
                                                                                 const NextActivityConfig* config,
                                                                                 RotSt status, bool isLaunch) {
  // With nothing to follow, the group is parked: no entry matches id -1, so RefreshActivity leaves
  // it alone from then on.
  if (!config || config->ActivityId < 0) {
    group.ActivityIndex = -1;
    group.ActivityId = static_cast<RotAId>(-1);
    return nullptr;
  }
  const auto id = static_cast<RotAId>(config->ActivityId);
  auto& list = group.Activities;
  // Drops the older record of the same activity, finished or not, so each id appears once in the
  // group and CurrentEntry stays unambiguous.
  if (auto same = std::find_if(list.begin(), list.end(), [id](const auto& e) { return e && e->Id == id; });
      same != list.end())
    list.erase(same);
  auto entry = std::make_shared<ActivityDetailSaveData>(group.GroupId, id, status, config->Duration, config->PreviewDur);
  list.push_back(entry);
  group.ActivityId = id;
  // Must be set before OpenActivity runs. Its notices look up the following activity from this
  // index; with the old value, the activity being opened would be announced as its own successor.
  group.ActivityIndex = config->ActivityIndex;
  if (auto* save = Save())
    if (const ActivityCarouselInfo* info = InfoOf(config->ActivityId)) save->CreateNewActivityData(*info, id);
  if (status == RotSt::Open) OpenActivity(entry, isLaunch);
  ActivityChanged();
  return entry;
}

// Used both for entries just created as open and for previews that have run out. Saving is left to
// the callers.
void ActivityCarouselManager::OpenActivity(const std::shared_ptr<ActivityDetailSaveData>& entry, bool isLaunch) {
  entry->Status = RotSt::Open;
  // The stamp is the moment of opening, not the planned end of the preview, and it has to be in
  // place before ActivityNoti reads the end time.
  entry->OpenTimeEx = RotationStamp(TimeSystem::GetLocalTime());
  RefreshAllEntryPropNum();
  if (auto* events = Service<EventManager>()) events->CloseVisitorTipEvent();
  SendEventConAnima();
  ActivityNoti(*entry);
  if (entry->Id == RotAId::JigsawPuzzle) {
    const ActivityCarouselInfo* info = InfoOf(static_cast<int32_t>(entry->Id));
    auto* recruiting = Service<SolicitingManager>();
    // The jigsaw's show visitor is brought in only while that role has not yet been unlocked
    // through recruiting.
    if (info && recruiting && !recruiting->IsRoleUnlocked(info->ShowRoleType()))
      VisitorManager::I().ReplenishActivityShowVisitor(*entry, info->ShowRoleType());
  }
  // At launch the callers file the pop-up themselves, so queueing one here too would show it
  // twice.
  if (!isLaunch && PackPresent()) {
    Vosk::PanelPopData pop = CreateActivityEntryPopData(entry);
    // The pop-up data holds its executor weakly; locking keeps it alive for the call and skips the
    // pop-up if it is gone.
    if (auto executor = pop.Executor.lock()) AutoPopLayerManger::I().InsertPopDataAtFirst(executor.get(), pop.Args, true, false);
  }
}

void ActivityCarouselManager::RefreshGroupsActivity(const std::vector<int32_t>& groupIds, bool isLaunch) {
  if (groupIds.empty()) return;
  auto* data = ActivityData();
  if (!data) return;
  bool listChanged = false, stateChanged = false;
  for (int32_t groupId : groupIds) {
    auto* slot = data->GroupDic.Find(groupId);
    if (!slot || !*slot) continue;
    // Held here: moving on may replace the dictionary's entry list but never the group.
    std::shared_ptr<ActivityCarouselGroupData> group = *slot;
    const auto [list, state] = RefreshActivity(*group, isLaunch);
    listChanged = listChanged || list;
    stateChanged = stateChanged || state;
    if (isLaunch) {
      // Iterates over a copy, so the loop does not depend on the group's list staying unchanged
      // while pop-ups are filed.
      const auto entries = group->Activities;
      // Finished entries other than the current one still owe rewards or props, so each launch
      // offers them again.
      for (const auto& entry : entries)
        if (entry && entry->Id != group->ActivityId && entry->Status == RotSt::Finish) AddActivityPopData(entry);
    }
  }
  if (isLaunch) {
    if (auto* foredeck = dynamic_cast<Foredeck*>(BuildingManager::I().GetBuilding(ForedeckBuildingId, false)))
      foredeck->GenerateActivityFakeVisitor();
  } else if (auto* entries = Service<MainPanelManager>()) {
    // One HUD update serves all the groups: a changed list anywhere calls for a rebuild, which
    // makes a separate refresh unnecessary.
    if (listChanged)
      entries->InitEntryItems();
    else if (stateChanged)
      entries->RefreshEntryItems();
  }
  if (listChanged || stateChanged) ActivityChanged();
  if (auto* race = Service<LeaderboardSimulateManager>()) race->CheckLeaderboardOpen();
}

// Takes at most one step per call. The first flag reports entries added or removed, the second a
// change within an entry. Level previews fall through untouched, since they wait for a level and
// not for a time.
std::pair<bool, bool> ActivityCarouselManager::RefreshActivity(ActivityCarouselGroupData& group, bool isLaunch) {
  auto current = CurrentEntry(group);
  if (!group.FirstOpen || !current) return {false, false};
  auto* save = Save();
  if (current->Status == RotSt::Preview) {
    // The merge game is never opened from its preview; the group passes straight on to its
    // successor.
    if (current->Id == RotAId::MergeActivity) {
      OpenNextActivity(group, current, isLaunch);
      return {true, false};
    }
    if (current->IsPreviewEnd()) {
      OpenActivity(current, isLaunch);
      if (isLaunch) AddActivityPopData(current);
      if (save) save->SaveActivityCarouselData();
      // At launch both flags have the same effect, a single ActivityChanged, because the HUD is
      // not updated then. During play the entry was already listed, so only its state is reported.
      return {isLaunch, !isLaunch};
    }
    AddActivityPopData(current);
    return {false, false};
  }
  if (current->Status != RotSt::Open) return {false, false};
  // The leaderboard runs rounds of its own inside one open activity. They advance only until the
  // activity's own time is over; after that the end check below takes the group onward.
  if (current->Id == RotAId::Leaderboard && !current->IsActivityEnd() && save && save->LeaderboardSaveData) {
    LeaderboardSaveData& race = *save->LeaderboardSaveData;
    switch (race.Status) {
      case RotRaceSt::Preview:
        if (race.IsNextRoundPreviewExpired()) {
          race.Status = RotRaceSt::WaitToOpen;
          save->SaveLeaderboardData();
          if (isLaunch) {
            AddActivityPopData(current);
          } else if (PackPresent()) {
            Vosk::PanelPopData pop = CreateActivityEntryPopData(current);
            if (auto executor = pop.Executor.lock()) AutoPopLayerManger::I().AddPopData(executor.get(), pop.Args, true);
          }
          return {false, true};
        }
        break;
      case RotRaceSt::WaitToPreview:
        race.Status = RotRaceSt::Preview;
        race.EndTime = RotationStamp(TimeSystem::GetLocalTime());
        // Keeps the rank of the round just over for later display, before the next round replaces
        // it; 0 stands for no player data.
        race.LastRoundRanking = race.PlayerData ? race.PlayerData->Ranking : 0;
        save->SaveLeaderboardData();
        return {false, true};
      case RotRaceSt::Open:
        if (race.IsExpired()) {
          // An expired round is settled by the simulation, and the status is not touched here.
          if (auto* simulation = Service<LeaderboardSimulateManager>()) simulation->SimulateRanking(false);
          return {false, true};
        }
        break;
      default: break;
    }
  }
  if (current->Id == RotAId::MergeActivity || current->IsActivityEnd()) {
    OpenNextActivity(group, current, isLaunch);
    return {true, false};
  }
  return {false, false};
}

// A single leftover prop or one unclaimed reward is enough to keep the entry.
bool ActivityCarouselManager::NothingLeft(RotAId id) { return !IsActivityRewardUnclaimed(id) && RemainingPropsNum(id) < 1; }

// The caller must hold its own pointer to the entry, since erasing it from the list may release
// the list's copy while the entry is still read below.
void ActivityCarouselManager::OpenNextActivity(ActivityCarouselGroupData& group,
                                               const std::shared_ptr<ActivityDetailSaveData>& current, bool isLaunch) {
  CloseNoti(current->Id);
  auto& list = group.Activities;
  // Decided before the successor is added, because AddNextActivity also creates fresh saved data
  // for the new activity.
  const bool removed = current->Id == RotAId::MergeActivity || NothingLeft(current->Id);
  if (removed) {
    current->Status = RotSt::Close;
    std::erase(list, current);
  } else {
    current->Status = RotSt::Finish;
  }
  NextActivityConfig next = NextActivityConfigOf(group);
  // A merge game that was never opened has no open stamp, so it gets one before its end time is
  // read.
  if (current->Id == RotAId::MergeActivity && !current->OpenTimeEx)
    current->OpenTimeEx = RotationStamp(TimeSystem::GetLocalTime());
  // The preview is counted from the planned end, not from when that end was noticed. If the
  // activity ended at 10:00 and the preview lasts 60 minutes, a refresh at 10:30 adds a preview
  // with half its time gone, and one at 11:20 opens the successor directly.
  const sys::DateTime previewEnd = current->EndTime().AddMinutes(next.PreviewDur);
  const bool openNow = previewEnd <= TimeSystem::GetLocalTime() || current->Id == RotAId::MergeActivity;
  // A next activity of the ended one's own kind replaces its record: that end pop-up would read the
  // new activity's record, so none is filed for it.
  const bool offerEnd = next.ActivityId != static_cast<int32_t>(current->Id);
  std::shared_ptr<ActivityDetailSaveData> added;
  if (openNow) {
    added = AddNextActivity(group, &next, RotSt::Open, isLaunch);
  } else {
    added = AddNextActivity(group, &next, RotSt::Preview, isLaunch);
    if (added) {
      added->PreviewTimeEx = RotationStamp(current->EndTime());
      added->PreviewDur = next.PreviewDur;
    }
  }
  if (isLaunch) {
    if (offerEnd) AddActivityPopData(current);
    AddActivityPopData(added);
  } else if (PackPresent()) {
    std::vector<Vosk::PanelPopData> pops;
    if (offerEnd) pops.push_back(CreateActivityEndPopData(current));
    if (added) pops.push_back(CreateActivityEntryPopData(added));
    // Entries whose executor no longer exists cannot be shown and are removed before the batch is
    // queued.
    std::erase_if(pops, [](const Vosk::PanelPopData& p) { return p.Executor.expired(); });
    if (!pops.empty()) AutoPopLayerManger::I().InsertPopDatasAtFirst(pops, !InActivityPage, false);
  }
  SaveData();
}

void ActivityCarouselManager::ActivityNoti(const ActivityDetailSaveData& entry) {
  auto* notices = Service<NotificationManager>();
  if (!notices) return;
  const bool propActivity = entry.Id == RotAId::GridBasedGame || entry.Id == RotAId::PuzzleMatch;
  // The lead is subtracted from the closing time. With 10 hours left, a 6-hour lead gives a notice
  // in 4 hours, while a 12-hour lead gives -2 hours and the notice is dropped by schedule.
  const int64_t lead = propActivity ? PropActivityNoticeLeadSeconds : OtherActivityNoticeLeadSeconds;
  const sys::DateTime now = TimeSystem::GetLocalTime();
  auto secondsTo = [&](sys::DateTime when) { return static_cast<int64_t>((when - now).TotalSeconds()); };
  auto schedule = [&](RotAId id, RotSt status, int64_t seconds) {
    if (seconds > 0) notices->ActivityNoti(id, status, seconds);
  };
  sys::DateTime end;
  if (entry.Status == RotSt::Open) {
    end = entry.EndTime();
  } else {
    const sys::DateTime previewEnd = entry.PreviewEndTime();
    // A preview has no open stamp yet, so its end is projected from the end of the preview plus
    // the activity's length in minutes.
    end = previewEnd.AddMinutes(entry.ActivityDur);
    schedule(entry.Id, RotSt::Preview, secondsTo(previewEnd) - lead);
    schedule(entry.Id, RotSt::Open, secondsTo(previewEnd));
  }
  schedule(entry.Id, RotSt::Close, secondsTo(end) - lead);
  auto* data = ActivityData();
  const std::shared_ptr<ActivityCarouselGroupData>* group = data ? data->GroupDic.Find(entry.GroupId) : nullptr;
  if (!group || !*group) return;
  const NextActivityConfig next = NextActivityConfigOf(**group);
  if (next.ActivityId < 0) return;
  // Assumes the successor's preview starts the moment this activity ends. If the end is 20 hours
  // away and that preview lasts 120 minutes, the successor opens in 22 hours and its preview
  // notice comes an hour earlier, in 21.
  const sys::DateTime nextOpen = end.AddMinutes(next.PreviewDur);
  schedule(static_cast<RotAId>(next.ActivityId), RotSt::Preview, secondsTo(nextOpen) - 3600);
  schedule(static_cast<RotAId>(next.ActivityId), RotSt::Open, secondsTo(nextOpen));
}

void ActivityCarouselManager::CloseNoti(RotAId id) {
  if (auto* notices = Service<NotificationManager>()) notices->CloseActivityNoti(id);
}

void ActivityCarouselManager::SkipPreview(RotAId id) {
  auto entry = GetActivityDetailSaveData(id);
  if (!entry || entry->Status != RotSt::Preview) return;
  // Backdates the preview to midnight two days ago with no length, so the ordinary refresh finds
  // it over and opens the activity with all the usual steps.
  entry->PreviewTimeEx = RotationStamp(TimeSystem::GetLocalTime().Date().AddDays(-2));
  entry->PreviewDur = 0;
  RefreshGroupsActivity({entry->GroupId}, false);
  SaveData();
}

void ActivityCarouselManager::EndActivity(RotAId id, bool previewNext, bool) {
  auto* assets = Assets();
  auto* data = ActivityData();
  if (!assets || !data) return;
  const int32_t* groupId = assets->Activities().ActivityGroupIdDic.Find(static_cast<int32_t>(id));
  if (!groupId) return;
  auto* slot = data->GroupDic.Find(*groupId);
  if (!slot || !*slot) return;
  std::shared_ptr<ActivityCarouselGroupData> group = *slot;
  auto& list = group->Activities;
  // With previewNext, an entry in any state is accepted, so a running activity can be ended early.
  auto found = std::find_if(list.begin(), list.end(), [&](const auto& e) {
    if (!e || e->Id != id) return false;
    // Ending without a next activity concerns only an activity whose time is over.
    return previewNext || e->Status == RotSt::Finish || e->Status == RotSt::Close;
  });
  if (found == list.end()) return;
  // Copied before the erase below, because the end pop-up still needs the entry.
  std::shared_ptr<ActivityDetailSaveData> entry = *found;
  // The visitor brought aboard to show this activity leaves with it; 0 means none was assigned.
  if (entry->ShowVisitorId != 0)
    if (const auto* visitor = VisitorManager::I().AllVisitors.Find(entry->ShowVisitorId); visitor && visitor->Get())
      ShipAndWharfManager::I().StayVisitorExitShip(visitor->Get());
  if (NothingLeft(id)) std::erase(list, entry);
  if (previewNext) {
    CloseNoti(id);
    NextActivityConfig next = NextActivityConfigOf(*group);
    // The successor begins with a preview counted from now, even if the ended activity had time
    // left.
    auto added = AddNextActivity(*group, &next, RotSt::Preview, false);
    if (added) {
      added->PreviewTimeEx = RotationStamp(TimeSystem::GetLocalTime());
      added->PreviewDur = next.PreviewDur;
      // AddNextActivity schedules notices only for entries it opens, so a preview needs this call,
      // made after its stamps are set.
      ActivityNoti(*added);
      if (PackPresent()) {
        auto pops = CreateActivityEndAndPreviewPopData(entry, added);
        std::erase_if(pops, [](const Vosk::PanelPopData& p) { return p.Executor.expired(); });
        if (!pops.empty()) AutoPopLayerManger::I().InsertPopDatasAtFirst(pops, !InActivityPage, false);
      }
    }
  }
  // Runs in both modes, as removing a finished entry changes the HUD's list too.
  auto* hud = Service<MainUIExecutor>();
  Vosk::Send(hud, MainPanelMsg::ShowActivityEventConAnima);
  Vosk::Send(hud, MainPanelMsg::InitActivityEntryItems);
  ActivityChanged();
  SaveData();
}

}  // namespace Marovia
