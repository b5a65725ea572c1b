/*
 * Keeps running missions in two places that have to agree: their ids in CurIds of the save data,
 * and live items in _items. Launch rebuilds the items from the saved ids; after that
 * GetMissionItems refreshes them, lists new rows, expires overdue ones and groups the rest by
 * chapter. Claims and expiries both go through MissionComplete, which drops the item and its id,
 * records the completion and lists the follow-ups. Sorting and the task-card choice read the item
 * state left by the latest refresh, and the HUD hears of changes through messages and keyed
 * events.
 */
#include "progression/missions/MissionManager.h"

#include <algorithm>

#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/RestaurantFsmImpl.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "progression/collection/CollectIllustratedManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "data/assets/MissionTables.h"
#include "data/records/BuildingRecords.h"

namespace Marovia {

IMissions* IMissions::In(Vosk::ILifeScope* scope, bool findInParent) {
  return scope ? scope->Get<MissionManager>(findInParent) : nullptr;
}

const std::vector<int32_t> MissionManager::Video999MIds{900319, 900320, 900321};

namespace {

bool Contains(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

void Erase(std::vector<int32_t>& ids, int32_t id) {
  auto it = std::find(ids.begin(), ids.end(), id);
  if (it != ids.end()) ids.erase(it);
}

}  // namespace

MissionManager::MissionManager() = default;
MissionManager::~MissionManager() = default;

void MissionManager::OnInit() {
  _items.clear();
  _mainMissionItemDic.Clear();
  _dailyMissionItemDic.Clear();
  if (auto* save = Save()) {
    levelUpSource_ = save;
    engine::Ref<MissionManager> self(this);
    save->ListenLevelUp({this, "MissionManager.OnLevelUp"}, [self](int32_t level) {
      if (MissionManager* m = self.Get()) m->OnLevelUp(level);
    });
  }
}

void MissionManager::Disposeable(bool disposing) {
  AbstractExecutor::Disposeable(disposing);
  // Unsubscribes through the reference taken in OnInit, because a lookup through the scope might
  // no longer find that save model. The key has to be the same pair of owner and name that
  // ListenLevelUp received.
  if (MaroviaSaveModel* save = levelUpSource_.Get()) save->RemoveLevelUp({this, "MissionManager.OnLevelUp"});
  levelUpSource_ = nullptr;
}

MaroviaSaveModel* MissionManager::Save() const { return ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr; }
AssetsManager* MissionManager::Assets() const { return ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr; }
MissionSaveData* MissionManager::Data() const {
  auto* save = Save();
  return save ? save->MissionSaveData.get() : nullptr;
}

void MissionManager::SaveData() {
  if (auto* save = Save()) save->SaveMissionData();
}

void MissionManager::NotifiRefreshUI() {
  auto* hud = ThisScope() ? ThisScope()->Get<MainUIExecutor>(false) : nullptr;
  Send(hud, MainPanelMsg::RefreshMission);
}

void MissionManager::ShowCompletedToast() const {
  if (auto* toast = ThisScope() ? ThisScope()->Get<ToastUIExecutor>(false) : nullptr)
    toast->Show(sys::MakeArgs(HudText::Get("Task_des_missioncompleted")));
}

// ---- life cycle and listing -------------------------------------------------------------------

void MissionManager::Launch() {
  MissionSaveData* data = Data();
  if (!data) return;
  // Retired missions count as done; the questionnaire is offered in their place.
  const bool retired = std::any_of(data->CurIds.begin(), data->CurIds.end(),
                                   [](int32_t id) { return Contains(Video999MIds, id); });
  if (retired) {
    for (int32_t id : Video999MIds) {
      Erase(data->CurIds, id);
      // An id already claimed keeps its record; the others are marked complete without the
      // tracking and follow-ups that MissionComplete would add.
      if (!IsMissionComplete(id)) data->CompleteIds.Set(id, 1);
    }
    // Only the item is made here, not the id in CurIds. AddMissionWithNotComplete records the id
    // when its row comes up and, finding this item, makes no second one.
    if (!IsMissionRunning(QuestionnaireMId))
      if (auto item = CreateMissionInfo(QuestionnaireMId, true)) _items.push_back(item);
    SaveData();
  }
  // The ids are copied because creating an item can save data and call listeners, and a change to
  // CurIds in the middle of the walk would invalidate it.
  const std::vector<int32_t> running = data->CurIds;
  auto* assets = Assets();
  for (int32_t id : running) {
    if (!assets || !assets->GetMissionConfig(id)) continue;
    if (auto item = CreateMissionInfo(id, false)) _items.push_back(item);
  }
  // Order matters: the restored items must exist before AddDailyMission, which on a new day
  // removes the old dailies from the list, and the task-card choice comes last because it walks
  // the finished list.
  AddDailyMission();
  AddMissionWithNotComplete();
  RecordMissionLastProgress(MissionItemType::None);
  GetCurMissionFirstId();
}

void MissionManager::AddMissionWithNotComplete() {
  auto* assets = Assets();
  if (!assets || !Data()) return;
  bool added = false;
  for (const auto& row : assets->GetMissionConfigsWithNotComplete(0)) {
    if (IsMissionRunning(row->Id)) continue;
    AddNewMissionId(row->Id, false);
    added = true;
    // The questionnaire item made in place of the retired missions is the one item of that row.
    if (row->Id == QuestionnaireMId && GetMainMissionItemInfo(row->Id)) continue;
    if (auto item = CreateMissionInfo(row->Id, true)) _items.push_back(item);
  }
  if (added) SaveData();
}

void MissionManager::AddNewMissionId(int32_t mId, bool saveData) {
  MissionSaveData* data = Data();
  if (!data) return;
  if (!Contains(data->CurIds, mId)) data->CurIds.push_back(mId);
  if (saveData) SaveData();
}

MissionManager::ChapterMap MissionManager::GetMissionItems(MissionItemType itemType) {
  // Refreshing fires listeners that could change _items, so the walk uses a copy. New rows come
  // next, already measured on creation, and expiry runs before grouping so that overdue missions
  // stay out of the chapter lists.
  for (const auto& item : ItemList(_items)) RefreshMissionItem(*item);
  AddMissionWithNotComplete();
  AddDailyMission();
  CheckTimeOutMission();
  if (itemType == MissionItemType::Daily) {
    // The member map is rebuilt and a copy returned. DailyMissionItemDic answers from the member,
    // so it shows the list as of the latest Daily call.
    _dailyMissionItemDic.Clear();
    for (const auto& item : _items)
      if (item->IsDaily) _dailyMissionItemDic[item->ChapterId].push_back(item);
    return _dailyMissionItemDic;
  }
  if (itemType == MissionItemType::Main) {
    _mainMissionItemDic.Clear();
    for (const auto& item : _items) {
      if (item->IsDaily) continue;
      // A claimed time-limited mission leaves the main tab, while other claimed missions stay in
      // it as long as they are listed.
      if (IsTimeLimited(*item) && item->IsReceiveRewards) continue;
      _mainMissionItemDic[item->ChapterId].push_back(item);
    }
    return _mainMissionItemDic;
  }
  return {};
}

const MissionManager::ItemList* MissionManager::MainMissionItemDic(int32_t chapterID) const {
  return _mainMissionItemDic.Find(chapterID);
}

const MissionManager::ItemList* MissionManager::DailyMissionItemDic(int32_t chapterID) const {
  return _dailyMissionItemDic.Find(chapterID);
}

// Searches daily items as well as main ones. The pointer is borrowed from _items, so it must not
// be kept across a claim or a day change.
MissionItemInfo* MissionManager::GetMainMissionItemInfo(int32_t mId) const {
  for (const auto& item : _items)
    if (item->MId == mId) return item.get();
  return nullptr;
}

// ---- questions ----------------------------------------------------------------------------------

bool MissionManager::IsMissionComplete(int32_t mId) const {
  const MissionSaveData* data = Data();
  // Complete here means claimed: reaching the target sets only the item's state, and the id enters
  // these records in MissionComplete or, for retired missions, in Launch.
  return data && (data->CompleteIds.ContainsKey(mId) || data->DailyCompleteIds.ContainsKey(mId));
}

bool MissionManager::IsDailyMissionComplete(int32_t mId) const {
  const MissionSaveData* data = Data();
  return data && data->DailyCompleteIds.ContainsKey(mId);
}

bool MissionManager::IsMissionRunning(int32_t mId) const {
  const MissionSaveData* data = Data();
  return data && Contains(data->CurIds, mId);
}

bool MissionManager::IsMissionCanAdd(const MissionConfig* mConfig) const {
  return mConfig && !IsMissionRunning(mConfig->Id);
}

bool MissionManager::IsLockMission(int32_t missionId) const {
  auto* assets = Assets();
  const MissionConfig* row = assets ? assets->GetMissionConfig(missionId) : nullptr;
  if (!row) return false;
  auto* save = Save();
  const bool levelReached = row->Level == 0 || (save && save->GetLv() >= row->Level);
  return levelReached && (row->FrontId == 0 || IsMissionComplete(row->FrontId));
}

bool MissionManager::IsChapterComplete(int32_t chapterId) const {
  const MissionSaveData* data = Data();
  return data && Contains(data->ChapterCompleteIds, chapterId);
}

bool MissionManager::IsChapterCompleteReward(int32_t chapterId) const {
  auto* assets = Assets();
  const MissionSaveData* data = Data();
  const sys::HashSet<int32_t>* ids = assets ? assets->GetChapterIdToTaskIdDic(chapterId) : nullptr;
  if (!ids || !data) return false;
  int32_t counted = 0, claimed = 0;
  for (int32_t id : *ids) {
    const MissionConfig* row = assets->GetMissionConfig(id);
    // Ids without a row are left out as well. Of five ids with one login mission and one missing
    // row, three are counted, and all three have to be in CompleteIds.
    if (!row || row->Type == MissionType::Login || row->Type == MissionType::Questionnaire) continue;
    ++counted;
    if (data->CompleteIds.ContainsKey(id)) ++claimed;
  }
  return counted == claimed && !IsChapterComplete(chapterId);
}

bool MissionManager::IsCompleteDailyChapterId(int32_t chapterId) const {
  const MissionSaveData* data = Data();
  return data && Contains(data->DailyCompleteChapterIds, chapterId);
}

void MissionManager::AddDailyMissionChapterId(int32_t chapterId) {
  MissionSaveData* data = Data();
  // Nothing is saved here; the caller has to follow with SaveData for the chapter to be kept.
  if (data && !Contains(data->DailyCompleteChapterIds, chapterId)) data->DailyCompleteChapterIds.push_back(chapterId);
}

const MissionConfig* MissionManager::FindMissionConfigByType(MissionType missionType) const {
  for (const auto& item : _items)
    if (item->MissionConfig && item->MissionConfig->Type == missionType) return item->MissionConfig;
  return nullptr;
}

const MissionConfig* MissionManager::FindBuildLevelMissionConfig(int32_t bId) const {
  const MissionConfig* found = nullptr;
  // The walk does not stop at a match, so of two upgrade missions for one building the later one
  // in _items is returned.
  for (const auto& item : _items)
    if (item->MissionConfig && item->MissionConfig->Type == MissionType::BuildUpgrade && item->MissionConfig->BId == bId)
      found = item->MissionConfig;
  return found;
}

bool MissionManager::HadCollectCoinMission() const {
  return FindMissionConfigByType(MissionType::BuildingCollectCoin) != nullptr;
}

std::pair<bool, const MissionConfig*> MissionManager::CanRecruitEmployeeTutorial() {
  GetMissionItems(MissionItemType::None);
  for (const auto& item : _items) {
    const MissionConfig* row = item->MissionConfig;
    if (row && row->Type == MissionType::UnlockEmployee && row->BId == HandTipBId && row->EId == TutorialEId)
      return {true, row};
  }
  return {false, nullptr};
}

bool MissionManager::CanShowRedTips() const {
  const MissionSaveData* data = Data();
  return data && data->RedDotSwitch;
}

bool MissionManager::CheckShowHandTip() const { return !IsMissionComplete(HandTipMId); }

bool MissionManager::IsTimeLimited(const MissionItemInfo& item) const {
  // Trigger only marks the row as time-limited; the deadline itself is in LimitTimeDic, entered by
  // RefreshMissionItem once the mission is available.
  return item.MissionConfig && item.MissionConfig->Trigger;
}

// ---- claim, ordering and notices ----------------------------------------------------------------

void MissionManager::MissionComplete(const MissionItemInfo& info, bool isFromTaskCard) {
  const int32_t mId = info.MId;
  auto it = std::find_if(_items.begin(), _items.end(), [mId](const ItemPtr& i) { return i->MId == mId; });
  // A mission that is not listed cannot be claimed, so a second call for the same mission ends
  // here unless it was listed again.
  if (it == _items.end()) return;
  const ItemPtr item = *it;  // `info` may be this item: it stays alive through the claim
  const MissionConfig* row = item->MissionConfig;
  auto* save = Save();
  MissionSaveData* data = Data();
  if (!row || !data) return;
  // The coin counter is shared by the coin missions, so it is reset before a follow-up is measured
  // against it below.
  if (row->Type == MissionType::BuildingCollectCoin && save) save->ResetBuildingEarnCoin();
  _items.erase(it);
  if (row->Prompt) {
    data->RedDotSwitch = true;
    if (MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody()) body->RefreshBuildingOptionView();
    if (auto* book = ThisScope()->Get<CollectIllustratedManager>(false)) book->RefreshEntranceTip();
    BuildingManager::I().RefreshEmployeeManagementInfo(false);
  }
  Erase(data->CurIds, mId);
  // A mission that was claimed before and listed again is taken off without a second record or
  // tracking call. The record has to precede the follow-ups: CreateMissionInfo works out their
  // lock from IsMissionComplete of the front mission.
  if (!IsMissionComplete(mId)) {
    auto* track = ThisScope()->Get<TrackManager>(false);
    if (row->IsDaily) {
      data->DailyCompleteIds.Set(mId, 1);
      if (track) track->DailyMissionComplete(*row);
    } else {
      data->CompleteIds.Set(mId, 1);
      if (track) track->MissionComplete(mId);
    }
  }
  auto* assets = Assets();
  for (int32_t postId : row->PostId) {
    if (!assets || !assets->GetMissionConfig(postId) || IsMissionRunning(postId)) continue;
    if (auto post = CreateMissionInfo(postId, true)) _items.push_back(post);
    AddNewMissionId(postId, false);
  }
  if (mId == HandTipMId) {
    if (Building* restaurant = BuildingManager::I().GetBuilding(HandTipBId, true))
      if (auto* flow = dynamic_cast<RestaurantFsmImpl*>(restaurant->FsmImpl.get())) flow->CloseHandTimeOutTip();
  }
  // A claimed daily has just lost its id, so it counts as not running and can be listed again
  // here, this time with IsReceiveRewards set. The SaveData afterwards covers all the changes
  // above.
  AddDailyMission();
  SaveData();
  NotifiRefreshUI();
  // When the claim came from the task card, the choice of the next mission is left to the caller;
  // _curTaskCardId keeps the old id until GetCurMissionFirstId runs.
  if (!isFromTaskCard && mId == _curTaskCardId) GetCurMissionFirstId();
}

void MissionManager::CheckTimeOutMission() {
  MissionSaveData* data = Data();
  if (!data) return;
  const sys::DateTime now = TimeSystem::GetLocalTime();
  // Each claim takes an item out of the list, so the walk goes over a copy.
  for (const auto& item : ItemList(_items)) {
    if (!IsTimeLimited(*item)) continue;
    const auto* deadline = data->LimitTimeDic.Find(item->MId);
    if (!deadline || !*deadline) continue;
    // Only strictly past the deadline: at the exact tick the difference is 0 and the mission
    // stays, one tick later it goes.
    if ((now - static_cast<sys::DateTime>(**deadline)).Ticks() <= 0) continue;
    data->LimitTimeDic.Remove(item->MId);
    // Expiry takes the same path as a claim, so the mission is recorded as complete and its
    // follow-ups are listed even when the target was not reached. The save in there also stores
    // the removed deadline.
    MissionComplete(*item, false);
    NotifiRefreshUI();
  }
}

void MissionManager::SortItems() {
  if (_items.empty()) return;
  _completedItems.clear();
  _underWayItems.clear();
  _redDotItems.clear();
  _dailyItems.clear();
  _notStartedItems.clear();
  // Claimed items carry the Completed state too and join the first group. A daily mission with a
  // red dot goes with the red-dot items; only the rest of the unstarted dailies end up last.
  for (const auto& item : _items) {
    switch (item->ItemState) {
      case MissionItemState::Completed: _completedItems.push_back(item); break;
      case MissionItemState::UnderWay: _underWayItems.push_back(item); break;
      default:
        if (item->ShowRedDot)
          _redDotItems.push_back(item);
        else
          (item->IsDaily ? _dailyItems : _notStartedItems).push_back(item);
    }
  }
  if (_underWayItems.size() >= 2) {
    // Shortest remaining time first: 30 sorts before 90. An item with no building or building data
    // counts as 0 and leads the group.
    auto remaining = [](const ItemPtr& i) {
      const Marovia::Building* b = i->Building.Get();
      return b && b->Data ? b->Data->RemainingTime() : 0.0;
    };
    std::sort(_underWayItems.begin(), _underWayItems.end(),
              [&](const ItemPtr& a, const ItemPtr& b) { return remaining(a) < remaining(b); });
  }
  auto byProgress = [](const ItemPtr& a, const ItemPtr& b) { return a->CalcProgress() > b->CalcProgress(); };
  std::sort(_notStartedItems.begin(), _notStartedItems.end(), byProgress);
  std::sort(_dailyItems.begin(), _dailyItems.end(), byProgress);
  _items.clear();
  for (auto* group : {&_completedItems, &_underWayItems, &_redDotItems, &_notStartedItems, &_dailyItems})
    _items.insert(_items.end(), group->begin(), group->end());
}

bool MissionManager::IsShowReddot(bool isInit) {
  if (_items.empty()) return false;
  bool result = false;
  sys::HashSet<int32_t> ids;
  auto* hud = ThisScope() ? ThisScope()->Get<MainUIExecutor>(false) : nullptr;
  for (const auto& item : ItemList(_items)) {
    RefreshMissionItem(*item);
    if (item->IsReceiveRewards || item->IsLock) continue;
    if (item->ShowRedDot) {
      ids.Add(item->MId);
      result = true;
    }
    // During init completed missions are neither announced nor marked as announced, so the first
    // later call still shows the notice.
    if (item->ItemState == MissionItemState::Completed && !isInit) {
      ids.Add(item->MId);
      if (CanMissionNoti(*item)) {
        Send(hud, MainPanelMsg::ShowMissionComplete);
        SetMissionNotiId(*item);
      }
    }
  }
  if (ids.Count() > 0) _taskCardListenRefresh.Invoke(ids);
  return result;
}

bool MissionManager::CanMissionNoti(const MissionItemInfo& item) const {
  const MissionSaveData* data = Data();
  if (!data) return false;
  return !(item.IsDaily ? data->DailyNotiIdDic : data->NotiIdDic).ContainsKey(item.MId);
}

void MissionManager::SetMissionNotiId(const MissionItemInfo& item) {
  MissionSaveData* data = Data();
  if (!data) return;
  auto& notices = item.IsDaily ? data->DailyNotiIdDic : data->NotiIdDic;
  if (notices.ContainsKey(item.MId)) return;
  notices.Set(item.MId, 1);
  SaveData();
}

MissionItemType MissionManager::PrioritizeDisplayItem(int32_t addPassExp) {
  RefreshAllItems();
  bool mainCompleted = false, dailyCompleted = false, mainRed = false, dailyRed = false;
  for (const auto& item : _items) {
    if (item->IsReceiveRewards || item->IsLock) continue;
    const bool completed = item->ItemState == MissionItemState::Completed;
    (item->IsDaily ? dailyCompleted : mainCompleted) |= completed;
    (item->IsDaily ? dailyRed : mainRed) |= item->ShowRedDot;
  }
  // A positive addPassExp wins outright, then completed missions beat red dots, and main beats
  // daily within each. A completed daily therefore goes ahead of a main mission with only a red
  // dot.
  if (addPassExp > 0) return MissionItemType::Daily;
  if (mainCompleted) return MissionItemType::Main;
  if (dailyCompleted) return MissionItemType::Daily;
  if (mainRed) return MissionItemType::Main;
  if (dailyRed) return MissionItemType::Daily;
  return MissionItemType::Main;
}

void MissionManager::GetCurMissionFirstId() {
  int32_t choice = -1;
  // The first match in _items wins, so the pick follows the order SortItems left. IsLock is the
  // value of the last refresh.
  for (const auto& item : _items) {
    if (item->IsDaily || item->IsLock || IsMissionComplete(item->MId) || IsTimeLimited(*item)) continue;
    if (item->MId == HiddenFromTaskCardMId) continue;
    choice = item->MId;
    break;
  }
  if (choice == _curTaskCardId) return;
  // Stored before the event so that listeners reading CurTaskCardId see the new id; -1 tells them
  // that no mission qualifies.
  _curTaskCardId = choice;
  _mainUiTaskCardIdChange.Invoke(choice);
}

// ---- listeners ----------------------------------------------------------------------------------

void MissionManager::AddListenerMainUiTaskCardIdChange(const sys::EventKey& key, sys::Action<int32_t> action) {
  _mainUiTaskCardIdChange.Set(key, std::move(action));
}
void MissionManager::RemoveListenerMainUiTaskCardIdChange(const sys::EventKey& key) { _mainUiTaskCardIdChange.Remove(key); }
void MissionManager::AddRefreshCurShowTaskCard(const sys::EventKey& key, sys::Action<int32_t> action) {
  _refreshCurShowTaskCard.Set(key, std::move(action));
}
void MissionManager::RemoveRefreshCurShowTaskCard(const sys::EventKey& key) { _refreshCurShowTaskCard.Remove(key); }
void MissionManager::AddTaskCardListenRefresh(const sys::EventKey& key,
                                              sys::Action<const sys::HashSet<int32_t>&> action) {
  _taskCardListenRefresh.Set(key, std::move(action));
}
void MissionManager::RemoveTaskCardListenRefresh(const sys::EventKey& key) { _taskCardListenRefresh.Remove(key); }

}  // namespace Marovia
