/*
 * Keeps a queue of panels that open by themselves and shows them one after another, plus a
 * separate stack that shows one panel per call. A start passes several gates, sorts if asked,
 * pauses the game and the camera and shows the front entry; the hide or fail callback set on that
 * panel then shows the next one or lifts both pauses. Entries hold their executors weakly, so one
 * that has gone is dropped when its turn comes. SetLifeScope has to run before a launch list can
 * be built, since the services it reads stay null until then.
 */
#include "game/popup/AutoPopLayerManger.h"

#include <algorithm>
#include <exception>

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/panels/JigsawPuzzleEntryUIExecutor.h"
#include "activities/panels/LeaderboardEntryUIExecutor.h"
#include "activities/panels/MergeEntryUIExecutor.h"
#include "activities/panels/OpenGridEntryUIExecutor.h"
#include "activities/panels/PuzzleMatchEntryUIExecutor.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/LevelUpGrantMark.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "data/services/IVoyageEvents.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UIExecutor.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "progression/signin/SignDayPanelExecutor.h"
#include "progression/signin/SignDayManager.h"
#include "runtime/core/BoxRead.h"
#include "store/offers/GiftManager.h"
#include "store/offers/FirstGiftExecutor.h"
#include "store/offers/ProgressGiftExecutor.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/levelup/LevelUpdateUIExecutor.h"
#include "ui/voyage/offline/OfflineExecutors.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/ports/PortBuildingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

namespace {

struct WeightRow {
  const char* name;
  int32_t weight;
};

// End panels (4 to 8) sort before entry panels (10 to 14), and the gift and skin panels (30 to 33)
// come after both. The gap from 15 to 29 leaves room for the 5 that GetPopWeight may add to an
// entry panel, which reaches 19 at most. A name has to equal PanelName() exactly, or the panel
// falls to kOtherWeight.
constexpr WeightRow kWeights[] = {
    {"SignDayPanel", 0},           {"OfflineVisitorPanel", 1},    {"OfflineRewardPanel", 2},
    {"UnLockNewSystemPanel", 3},   {"OpenGridEndPanel", 4},       {"PuzzleMatchEndPanel", 5},
    {"MergeEndPanel", 6},          {"LeaderboardEndPanel", 7},    {"JigsawPuzzleEndPanel", 8},
    {"OpenGridEntryPanel", 10},    {"PuzzleMatchEntryPanel", 11}, {"MergeEntryPanel", 12},
    {"LeaderboardEntryPanel", 13}, {"JigsawPuzzleEntryPanel", 14}, {"FirstGiftPanel", 30},
    {"SkinMergeGiftPanel", 31},    {"SkinShopPanel", 32},         {"ProgressGiftPanel", 33},
};
// Also given to entries whose executor has gone; it sorts behind every row above.
constexpr int32_t kOtherWeight = 1000;

// Locks the weak executor only for this call; an executor that has gone gives an empty name.
std::string NameOf(const Vosk::PanelPopData& data) {
  auto executor = data.Executor.lock();
  return executor ? executor->PanelName() : std::string();
}

bool Contains(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// T must derive from UIExecutor. A null result may be passed straight to AddPopData, which ignores
// a null executor.
template <class T>
Vosk::UIExecutor* ExecutorOf(Vosk::ILifeScope* scope) {
  return scope ? scope->Get<T>(false) : nullptr;
}

}  // namespace

AutoPopLayerManger::AutoPopLayerManger() = default;
AutoPopLayerManger::~AutoPopLayerManger() = default;

// These pointers are borrowed from the scope and not owned, so they are only reset here. Other
// methods test them for null before use.
void AutoPopLayerManger::ForgetServices() {
  _saveModel = nullptr;
  _signDayManager = nullptr;
  _tutorialManager = nullptr;
  _sailingManager = nullptr;
  _sceneViewCtrl = nullptr;
  _activityManager = nullptr;
  _assetsManager = nullptr;
  _solicitingManager = nullptr;
  _portBuildingManager = nullptr;
  _eventManager = nullptr;
}

void AutoPopLayerManger::DropScope() {
  ForgetServices();
  _autoOpenUIExecutors.clear();
  _popDataList.clear();
  _activityEntryUIExecutors.clear();
}

void AutoPopLayerManger::SetLifeScope(Vosk::ILifeScope* scope) {
  _lifeScope.Bind(scope, [this] { DropScope(); });
  // Runs before the lookups so that a null scope leaves no pointer from the previous one behind.
  ForgetServices();
  if (scope) {
    _saveModel = scope->Get<MaroviaSaveModel>(false);
    _signDayManager = scope->Get<SignDayManager>(false);
    _tutorialManager = ITutorialGuide::In(scope, false);
    _sailingManager = scope->Get<SailingManager>(false);
    _sceneViewCtrl = scope->Get<SceneViewCtrl>(false);
    _activityManager = scope->Get<ActivityCarouselManager>(false);
    _assetsManager = scope->Get<AssetsManager>(false);
    _solicitingManager = scope->Get<SolicitingManager>(false);
    _portBuildingManager = scope->Get<PortBuildingManager>(false);
    _eventManager = IVoyageEvents::In(scope);
  }
  _autoOpenUIExecutors.clear();
  _popDataList.clear();
  // These names drive two rules: the entry list decides who may get the extra weight in
  // GetPopWeight, and the end list decides which panels close open entry panels in PopNextPanel. A
  // new activity panel needs its name here and in kWeights.
  _activityEntryPanelName = {"OpenGridEntryPanel", "PuzzleMatchEntryPanel", "MergeEntryPanel", "LeaderboardEntryPanel",
                             "JigsawPuzzleEntryPanel"};
  _activityEndPanelName = {"OpenGridEndPanel", "PuzzleMatchEndPanel", "MergeEndPanel", "LeaderboardEndPanel",
                           "JigsawPuzzleEndPanel"};
  _activityEntryUIExecutors.clear();
  if (scope) {
    for (Vosk::UIExecutor* e :
         {ExecutorOf<OpenGridEntryUIExecutor>(scope), ExecutorOf<PuzzleMatchEntryUIExecutor>(scope),
          ExecutorOf<MergeEntryUIExecutor>(scope), ExecutorOf<LeaderboardEntryUIExecutor>(scope),
          ExecutorOf<JigsawPuzzleEntryUIExecutor>(scope)}) {
      // Kept weakly, so this table does not keep an entry panel's executor alive.
      if (e) _activityEntryUIExecutors.push_back(e->weak_from_this());
    }
  }
}

// ---- adding ----

bool AutoPopLayerManger::IsQueued(const std::string& panelName) const {
  return std::any_of(_popDataList.begin(), _popDataList.end(),
                     [&](const Vosk::PanelPopData& d) { return NameOf(d) == panelName; });
}

void AutoPopLayerManger::AddPopData(Vosk::UIExecutor* executor, const sys::Args& args, bool showImmediately) {
  // A null executor returns before any start is tried, even with showImmediately set.
  // InsertPopDataAtFirst differs: it skips the insertion but still tries the start.
  if (!executor) return;
  AddPopData(Vosk::PanelPopData{executor->weak_from_this(), args}, showImmediately);
}

void AutoPopLayerManger::AddPopData(const Vosk::PanelPopData& data, bool showImmediately) {
  if (_lifeScope.Gone("AddPopData")) return;
  auto executor = data.Executor.lock();
  if (executor && !IsQueued(executor->PanelName())) _popDataList.push_back(data);
  // The start is tried even when nothing was added, so entries already waiting can open. The queue
  // is not sorted here, and a running tutorial blocks it.
  if (showImmediately) StartPopList(false, false);
}

void AutoPopLayerManger::InsertPopDataAtFirst(Vosk::UIExecutor* executor, const sys::Args& args, bool showImmediately,
                                              bool ignoreTut) {
  if (_lifeScope.Gone("InsertPopDataAtFirst")) return;
  // The front place holds only until a sorted start, which orders by weight again.
  if (executor && !IsQueued(executor->PanelName()))
    _popDataList.insert(_popDataList.begin(), Vosk::PanelPopData{executor->weak_from_this(), args});
  if (showImmediately) StartPopList(false, ignoreTut);
}

void AutoPopLayerManger::InsertPopDatasAtFirst(const std::vector<Vosk::PanelPopData>& datas, bool showImmediately,
                                               bool ignoreTut) {
  if (_lifeScope.Gone("InsertPopDatasAtFirst")) return;
  // Collected first and inserted in one go: given A and B, the queue starts A, B, whereas
  // inserting each at the front would give B, A.
  std::vector<Vosk::PanelPopData> block;
  for (const auto& d : datas) {
    if (d.Executor.expired()) continue;
    if (!IsQueued(NameOf(d))) block.push_back(d);
  }
  _popDataList.insert(_popDataList.begin(), block.begin(), block.end());
  if (showImmediately) StartPopList(false, ignoreTut);
}

void AutoPopLayerManger::Insert2PopList(Vosk::UIExecutor* executor, const sys::Args& args) {
  if (_lifeScope.Gone("Insert2PopList")) return;
  if (!executor) return;
  // Only a weak reference is stored; an executor that goes before its turn is skipped by
  // PopNextUIExecutor.
  _autoOpenUIExecutors.push_back(Vosk::PanelPopData{executor->weak_from_this(), args});
}

void AutoPopLayerManger::PopNextUIExecutor() {
  if (_lifeScope.Gone("PopNextUIExecutor")) return;
  if (_autoOpenUIExecutors.empty() || TutorialRuns()) return;
  // The entry is copied and removed before Show, so code reached from Show can change the list
  // without touching the entry in use. One call uses up one entry, even if its executor has gone
  // and nothing opens.
  Vosk::PanelPopData last = _autoOpenUIExecutors.back();
  _autoOpenUIExecutors.pop_back();
  if (auto executor = last.Executor.lock()) executor->Show(last.Args);
}

// ---- weights ----

int32_t AutoPopLayerManger::GetPopWeight(const Vosk::UIExecutor& executor, const sys::Args& args) const {
  const std::string name = executor.PanelName();
  int32_t weight = kOtherWeight;
  for (const auto& row : kWeights) {
    if (name == row.name) {
      weight = row.weight;
      break;
    }
  }
  if (Contains(_activityEntryPanelName, name)) {
    // The first argument has to hold the activity's detail record; without it the base weight
    // stands. MergeEntryPanel weighs 12 normally and 17 while its activity is open, so open
    // activities (15 to 19) sort behind the others (10 to 14).
    auto detail = sys::ArgOr<std::shared_ptr<ActivityDetailSaveData>>(args, 0, nullptr);
    if (detail && detail->Status == mc::ActivityDetailStatus::Open) weight += 5;
  }
  return weight;
}

// ---- showing ----

bool AutoPopLayerManger::TutorialRuns() const {
  return ITutorialGuide::Runs(_tutorialManager);
}

// A start refused by any gate leaves the queue as it was, and a later start can pick it up.
void AutoPopLayerManger::StartPopList(bool sort, bool ignoreTut) {
  if (_lifeScope.Gone("StartPopList")) return;
  // ignoreTut lifts the tutorial block for this start only. OnPanelClosed checks the tutorial
  // again, so while one runs, the chain ends after the panel opened here closes.
  if (TutorialRuns() && !ignoreTut) return;
  // One chain runs at a time; entries added meanwhile are reached by that chain when the panel on
  // screen closes.
  if (_isPopingPanel) return;
  if (_portBuildingManager && _portBuildingManager->IsPortBuilding) return;
  if (_eventManager && _eventManager->SceneryGameShown()) return;
  if (_activityManager && _activityManager->InActivityPage) return;
  if (_popDataList.empty()) return;
  if (sort && _popDataList.size() > 1) {
    std::vector<std::pair<int32_t, Vosk::PanelPopData>> weighted;
    for (auto& d : _popDataList) {
      auto executor = d.Executor.lock();
      // std::move(d) is only a cast here, so GetPopWeight still reads intact arguments; the entry
      // is moved when the pair is built inside emplace_back.
      weighted.emplace_back(executor ? GetPopWeight(*executor, d.Args) : kOtherWeight, std::move(d));
    }
    // Compares the weights alone, since the queue entries need no order of their own; the stable
    // sort keeps the order of addition among equals, such as several panels at 1000.
    std::stable_sort(weighted.begin(), weighted.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    _popDataList.clear();
    for (auto& w : weighted) _popDataList.push_back(std::move(w.second));
  }
  // Set before the first Show, so a start attempted from inside it is refused. OnPanelClosed
  // clears the flag and lifts the two pauses taken below.
  _isPopingPanel = true;
  // Drops an earlier PausePop, which therefore lasts no longer than until the next successful
  // start.
  _pausePop = false;
  MaroviaManager::I().Pause(PauseId);
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(true, PauseId, false);
  PopNextPanel();
}

// Takes entries from the front until one opens, then returns and leaves the rest to that panel's
// callbacks. If none opens, it ends through OnPanelClosed with an empty queue, which lifts the
// pauses.
void AutoPopLayerManger::PopNextPanel() {
  while (!_popDataList.empty()) {
    Vosk::PanelPopData entry = _popDataList.front();
    // Removed before Show, so a panel that throws is not tried again and its name can be queued
    // anew.
    _popDataList.erase(_popDataList.begin());
    std::shared_ptr<Vosk::UIExecutor> executor = entry.Executor.lock();
    if (!executor) continue;  // its scope is gone
    const std::string name = executor->PanelName();
    try {
      executor->Show(entry.Args);
    } catch (const std::exception& e) {
      engine::Debug::LogError("AutoPopLayerManger: " + name + " did not open: " + e.what());
      continue;
    }
    if (Contains(_activityEndPanelName, name)) {
      // An end panel replaces any open entry panel; those closings must not drive the queue.
      for (const auto& weak : _activityEntryUIExecutors) {
        auto entryExecutor = weak.lock();
        if (!entryExecutor || !entryExecutor->GetPanel()) continue;
        // Cleared before Hide: the entry panel may still carry the callback set when this queue
        // showed it, and that would call OnPanelClosed while the end panel is up.
        entryExecutor->OnHideCb = nullptr;
        entryExecutor->Hide(true, true);
      }
    }
    engine::Ref<AutoPopLayerManger> alive(this);
    // The callbacks are stored in the executor itself, so holding it by shared_ptr there would
    // form a cycle that keeps it alive.
    std::weak_ptr<Vosk::UIExecutor> weakExecutor = executor;
    // Set only after Show has returned, so a panel that throws gets no callbacks from here. Each
    // callback clears the other one, so a panel reported both as failed and as hidden moves the
    // queue on once.
    executor->OnHideCb = [this, alive, weakExecutor] {
      if (auto e = weakExecutor.lock()) e->OnShowFailCb = nullptr;
      if (alive) OnPanelClosed();
    };
    executor->OnShowFailCb = [this, alive, weakExecutor, name] {
      if (!alive) return;
      if (auto e = weakExecutor.lock()) e->OnHideCb = nullptr;
      engine::Debug::LogError("AutoPopLayerManger: " + name + " did not open");
      OnPanelClosed();
    };
    return;
  }
  // Nothing could be shown: the queue lets go at once.
  OnPanelClosed();
}

// Either shows the next entry or ends the chain. When PausePop or a tutorial ends it early, the
// remaining entries stay queued until another StartPopList.
void AutoPopLayerManger::OnPanelClosed() {
  if (!_popDataList.empty() && !_pausePop && !TutorialRuns()) {
    PopNextPanel();
    return;
  }
  // The flag and both pauses are released before the tutorial calls below, so a StartPopList
  // reached from them would not be refused as already running.
  _isPopingPanel = false;
  MaroviaManager::I().Resume(PauseId);
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(false, PauseId, false);
  if (_tutorialManager) {
    _tutorialManager->GuestLottery();
    _tutorialManager->CheckPortInvest();
  }
}

// ---- launch and focus ----

void AutoPopLayerManger::CreateLaunchList() {
  // Candidates are tried in a fixed order, and steps 4, 5 and 6 can each return, which skips
  // everything after them. Sign-in and offline panels are queued before that and so do not compete
  // with the later steps.
  if (_lifeScope.Gone("CreateLaunchList")) return;
  Vosk::ILifeScope* scope = _lifeScope.Get();
  if (!scope) return;
  // Levels reached whose level-up goods were never granted (the game ended before their panel
  // showed): the panel comes back at launch and grants them. A save without the mark says nothing.
  if (_saveModel && _saveModel->PropertySaveData) {
    const int32_t mark = LevelUpGrantMark::Get(*_saveModel->PropertySaveData);
    // With mark 4 and level 6 the panel is queued; with mark 6 and level 6 nothing is owed. A mark
    // of 0 or less queues nothing.
    if (mark > 0 && mark < _saveModel->GetLv()) AddPopData(ExecutorOf<LevelUpdateUIExecutor>(scope), {}, false);
  }
  // 1. Daily sign-in.
  if (_signDayManager && _signDayManager->IsNeedAutoPopUI() && _signDayManager->IsArriveLimitLv())
    AddPopData(ExecutorOf<SignDayPanelExecutor>(scope), sys::MakeArgs(true), false);
  // 2. Offline earnings.
  if (_sailingManager && _sailingManager->HaveOfflineRevenue()) {
    // The visitor panel goes in ahead of the reward panel, the same order their weights 1 and 2
    // give.
    if (_solicitingManager && !_solicitingManager->SpecialVisitorInfos().empty())
      AddPopData(ExecutorOf<OfflineVisitorUIExecutor>(scope), {}, false);
    AddPopData(ExecutorOf<OfflineRewardUIExecutor>(scope), {}, false);
  }
  // 3. The skin panel candidate, from level 10.
  const int32_t lv = _saveModel ? _saveModel->GetLv() : 0;
  // Asked for here but queued only in step 6, so a finished or open activity, or a running
  // first-purchase pack, takes precedence.
  Vosk::UIExecutor* skinCandidate = nullptr;
  if (lv >= 10 && _tutorialManager) skinCandidate = _tutorialManager->SkinMergeShop(false).second;
  // 4. Activity notices: finished, then open, then previewed.
  if (_activityManager) {
    auto& table = _activityManager->LaunchPopDataDic;
    // Set once the table has a finished or open group; previews alone let the later steps run.
    bool stop = false;
    for (mc::ActivityDetailStatus status :
         {mc::ActivityDetailStatus::Finish, mc::ActivityDetailStatus::Open, mc::ActivityDetailStatus::Preview}) {
      auto it = table.find(status);
      if (it == table.end()) continue;
      for (const auto& d : it->second) AddPopData(d, false);
      if (status != mc::ActivityDetailStatus::Preview) stop = true;
    }
    if (stop) {
      // Empties the whole table, previews included, so a second launch list does not queue the
      // same notices again.
      table.clear();
      return;
    }
  }
  // 5. First-purchase pack.
  GiftManager& gifts = GiftManager::I();
  for (GiftType type : gifts.showGiftTypes) {
    // Types without an under-way record are passed over, and of the rest only a running
    // Gift_Recharge queues a panel.
    const bool* running = gifts.GetUnderWayGiftList().Find(type);
    if (!running) continue;
    if (type == GiftType::Gift_Recharge && *running) {
      AddPopData(ExecutorOf<FirstGiftExecutor>(scope), {}, false);
      return;
    }
  }
  // 6. The skin panel.
  if (skinCandidate) {
    AddPopData(skinCandidate, {}, false);
    return;
  }
  // 7. Progress pack: only the first recorded id counts.
  for (const char* id : {GiftManager::gift_luxurious_b, GiftManager::gift_navigation_b, GiftManager::gift_sailing_b}) {
    if (!gifts.GetProgressGiftId(id)) continue;
    const GiftConfig* row = nullptr;
    if (_assetsManager) {
      const auto* found = _assetsManager->Offers().gift_progress.Find(std::string(id));
      row = found ? found->get() : nullptr;
    }
    // With a quota of 3 and a count of 2, one is left and the pack is queued; with a count of 3 it
    // is not, and the break still keeps the later ids from being tried.
    if (row && row->Quota - gifts.GetProgressGiftIdCount(id) >= 1)
      AddPopData(ExecutorOf<ProgressGiftExecutor>(scope), sys::MakeArgs(std::string(id)), false);
    break;
  }
  // 8. Star pack and first-pack button by the last level rows that open them.
  if (_assetsManager) {
    // Each flagged row overwrites the last, so rows flagged at 5 and then 8 give 8. With no
    // flagged row the value stays 0 and any level of 0 or more passes.
    int32_t starLevel = 0;
    int32_t firstLevel = 0;
    for (const auto& [level, row] : _assetsManager->GetMaroviaLvInfos()) {
      (void)level;
      if (!row) continue;
      if (row->LimitedtimeUnlock) starLevel = row->Level;
      if (row->RechargeUnlock) firstLevel = row->Level;
    }
    if (lv >= starLevel) gifts.InitSailingStarGift();
    if (lv >= firstLevel) gifts.AddFirstGiftShowBtn();
  }
}

void AutoPopLayerManger::PopOfflineList() {
  if (_lifeScope.Gone("PopOfflineList")) return;
  if (!_sailingManager || !_sailingManager->HaveOfflineRevenue()) return;
  if (_solicitingManager && !_solicitingManager->SpecialVisitorInfos().empty()) {
    float residue = 0.0f;
    if (_saveModel && _saveModel->SailingSaveData) {
      // The refresh comes first because the remaining time is read right after it.
      _saveModel->SailingSaveData->RefreshResidueTime();
      residue = _saveModel->SailingSaveData->ResidueTime();
    }
    // Under way with 2.5 left the visitor panel is queued, with 10 left it is not; without sailing
    // data the residue stays 0 and it is. The reward panel follows in each case.
    if (_sailingManager->IsAtPort() || residue <= 3.0f)
      AddPopData(ExecutorOf<OfflineVisitorUIExecutor>(_lifeScope.Get()), {}, false);
  }
  AddPopData(ExecutorOf<OfflineRewardUIExecutor>(_lifeScope.Get()), {}, false);
  // Starts the whole queue, so entries left from earlier are sorted in with the offline panels.
  StartPopList(true, false);
}

std::vector<std::string> AutoPopLayerManger::QueuedNames() const {
  std::vector<std::string> names;
  for (const auto& d : _popDataList) names.push_back(NameOf(d));
  return names;
}

}  // namespace Marovia
