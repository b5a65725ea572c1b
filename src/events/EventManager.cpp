/*
 * Runs three independent event groups over one voyage, each gated by an enable flag, a target time
 * on the voyage clock and a reservation in sailingEventTypes_. Group 1 is drawn from Tick, which
 * either starts a scene object itself or raises a flag so that a visitor later comes through
 * AssignSceneryEvent; groups 2 and 3 start only when a visitor asks. A start reserves the group,
 * writes the kind to the save record, shows the bar button and counts the play; the matching close
 * undoes the reservation and draws the next target time. BeginNewEvent must have set the flags
 * before a group can start, and EndEvent clears them before closing what still runs. Visitors hand
 * in a continuation, which a refused request runs at once so that they are not left waiting.
 */
#include "events/EventManager.h"

#include <algorithm>

#include "activities/carousel/ActivityCarouselManager.h"
#include "common/i18n/I18n.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Debug.h"
#include "engine/random/Random.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "runtime/core/EnumNames.h"
#include "people/fsm/FSMSystem.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "tutorial/TutorialManager.h"
#include "ui/deck/FindGoodsCDView.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

namespace {

// The test is an inclusive numeric range, so membership depends on the order of the enum: a kind
// inserted between the two bounds becomes a sight without any change here.
bool SchedIsSceneryKind(SailingEventType type) {
  const auto t = static_cast<int32_t>(type);
  return t >= static_cast<int32_t>(SailingEventType::Hot_Air_Balloon) && t <= static_cast<int32_t>(SailingEventType::Dolphin);
}

// Scene objects also form an inclusive numeric range. Tick starts these kinds without a visitor,
// and AssignEvent leaves them out of a visitor's draw.
bool SchedIsSceneObjectKind(SailingEventType type) {
  const auto t = static_cast<int32_t>(type);
  return t >= static_cast<int32_t>(SailingEventType::WoodenBox) && t <= static_cast<int32_t>(SailingEventType::New_Hot_Air_Balloon);
}

// Kinds without a group-2 presentation.
bool SchedIsRefusedKind(SailingEventType type) {
  const auto t = static_cast<int32_t>(type);
  return (t >= 2 && t <= 6) || t == 14 || (t >= 119 && t <= 125);
}

// Empties the stored slot before the call. A callback that re-enters the manager cannot run itself
// a second time, and a new action it stores is not wiped afterwards. The explicit nullptr is
// needed because a moved-from std::function has an unspecified content.
void SchedRunOnce(std::function<void()>& action) {
  std::function<void()> run = std::move(action);
  action = nullptr;
  if (run) run();
}

}  // namespace

IVoyageEvents* IVoyageEvents::In(Vosk::ILifeScope* scope, bool findInParent) {
  return scope ? scope->Get<EventManager>(findInParent) : nullptr;
}

EventManager::EventManager() = default;
EventManager::~EventManager() = default;

void EventManager::OnInit() {
  Vosk::ILifeScope* scope = ThisScope();
  if (scope) {
    saveModel_ = scope->Get<MaroviaSaveModel>(false);
    assets_ = scope->Get<AssetsManager>(false);
    mainUI_ = scope->Get<MainUIExecutor>(false);
    track_ = scope->Get<TrackManager>(false);
    tutorial_ = scope->Get<TutorialManager>(false);
    activity_ = scope->Get<ActivityCarouselManager>(false);
    portBuilding_ = scope->Get<PortBuildingManager>(false);
  }
  // The candidate and weight lists are members so that repeated draws reuse their memory. The
  // sizes are starting capacities, not limits: weights adding up to more than 256 simply make the
  // list grow.
  sailingCandidates_.reserve(32);
  treasureCandidates_.reserve(128);
  tipCandidates_.reserve(16);
  sailingWeighted_.reserve(256);
  treasureWeighted_.reserve(1024);
  roleScratch_.reserve(16);
  sailingEventTypes_.Clear();
  ++reservedChanges_;
  IsScenceryEventGame = false;
}

// ---- state ----

VisitorEventSaveData* EventManager::Record() const {
  return saveModel_ ? saveModel_->VisitorEventSaveData.get() : nullptr;
}
SailingSaveData* EventManager::Voyage() const { return saveModel_ ? saveModel_->SailingSaveData.get() : nullptr; }
// Without a save model the voyage clock reads 0, so target times are then compared against 0.
float EventManager::VoyageTime() const {
  const SailingSaveData* v = Voyage();
  return v ? v->SailingTotalTimer : 0.0f;
}
float EventManager::ResidueTime() const {
  const SailingSaveData* v = Voyage();
  return v ? v->ResidueTime() : 0.0f;
}

// A missing record, dictionary or entry counts as no plays, so such a kind still passes a MaxCount
// of 1 or more.
int32_t EventManager::PlayCount(SailingEventType type) const {
  const VisitorEventSaveData* r = Record();
  if (!r || !r->PerformCountDic) return 0;
  const int32_t* n = r->PerformCountDic->Find(type);
  return n ? *n : 0;
}

// Creates the dictionary on the first play and stops counting at INT32_MAX instead of overflowing.
// It does not save; callers call SaveData afterwards.
void EventManager::AddPlayCount(SailingEventType type) {
  VisitorEventSaveData* r = Record();
  if (!r) return;
  if (!r->PerformCountDic) r->PerformCountDic = std::make_shared<sys::Dictionary<SailingEventType, int32_t>>();
  const int32_t n = PlayCount(type);
  r->PerformCountDic->Set(type, n < INT32_MAX ? n + 1 : n);
}

// The result points into the loaded configuration table and is not a copy. Null means there are no
// assets or no entry for the group.
const std::vector<EventControlDetail>* EventManager::GroupRows(EventControlGroup group) const {
  if (!assets_) return nullptr;
  const auto* config = assets_->Collections().EventControlConfigDic.Find(group);
  return config && *config ? &(*config)->Events : nullptr;
}

const EventControlDetail* EventManager::Detail(SailingEventType type) const {
  return assets_ ? assets_->GetEventControlDetail(type) : nullptr;
}

SailingEventType EventManager::Reserved(EventControlGroup group) const {
  const SailingEventType* t = sailingEventTypes_.Find(group);
  return t ? *t : SailingEventType::None;
}

SailingEventType EventManager::CurEvent() const {
  const VisitorEventSaveData* r = Record();
  return r ? r->EventType : SailingEventType::None;
}

void EventManager::SaveData() {
  if (saveModel_) saveModel_->SaveVisitorEventData();
}

void EventManager::AddEventClickCount() {
  if (VisitorEventSaveData* r = Record()) r->EventClickCount += 1.0f;
  SaveData();
}

// Puts each kind into the list as often as its weight, shuffles, and takes the front. With A at
// weight 3 and B at weight 1 the list is A A A B, so an even shuffle gives A three times in four.
// The list is left filled on return, so callers can test it for emptiness and must clear it
// themselves if they want it empty.
SailingEventType EventManager::WeightedDraw(const std::vector<SailingEventType>& candidates,
                                            std::vector<SailingEventType>& weighted) {
  weighted.clear();
  for (SailingEventType type : candidates) {
    const EventControlDetail* row = Detail(type);
    for (int32_t i = 0; row && i < row->Weight; ++i) weighted.push_back(type);
  }
  if (weighted.empty()) return SailingEventType::None;
  Utils::ListRandom(weighted);
  return weighted.front();
}

// A maximum of 0 or 1 gives 0 without touching the random generator.
int32_t EventManager::RandomExtra() const {
  const GlobalSettings* settings = assets_ ? assets_->GlobalSettings.get() : nullptr;
  const int32_t max = settings ? settings->EventAdditionalMax : 0;
  return max > 1 ? engine::Random::Range(0, max) : 0;
}

// The target is a point on the voyage clock, not a duration. With an interval of 60, an extra of 7
// and a clock at 100, group 1 may start again at 167. The other two groups follow the same rule
// with their own intervals.
void EventManager::SetTarTime() {
  const GlobalSettings* settings = assets_ ? assets_->GlobalSettings.get() : nullptr;
  additionalTime = VoyageTime() + static_cast<float>((settings ? settings->EventInterval1 : 0) + RandomExtra());
}
void EventManager::SetTreasureTarTime() {
  const GlobalSettings* settings = assets_ ? assets_->GlobalSettings.get() : nullptr;
  treasureTarTime = VoyageTime() + static_cast<float>((settings ? settings->EventInterval2 : 0) + RandomExtra());
}
void EventManager::SetVisitorTipTarTime() {
  const GlobalSettings* settings = assets_ ? assets_->GlobalSettings.get() : nullptr;
  VisitorTipTimer = VoyageTime() + static_cast<float>((settings ? settings->EventInterval3 : 0) + RandomExtra());
}

// The result reads the opposite way to a success flag: true means the group was already taken and
// nothing changed, false means the caller now holds it. An existing reservation is never
// overwritten, so a caller that gets true must give up its start.
bool EventManager::AddEventControlGrops(EventControlGroup group, SailingEventType type) {
  if (sailingEventTypes_.ContainsKey(group)) return true;
  sailingEventTypes_.Set(group, type);
  ++reservedChanges_;
  return false;
}

void EventManager::AddEventContorlGrops(EventControlGroup group, SailingEventType type) { AddEventControlGrops(group, type); }

// The change counter moves even if the group was not reserved, which costs a watcher no more than
// one extra look.
void EventManager::RemoveEventControlGrops(EventControlGroup group) {
  sailingEventTypes_.Remove(group);
  ++reservedChanges_;
}

void EventManager::ShowSailingEventBtn(bool show) {
  Vosk::Send(mainUI_, MainPanelMsg::ShowEventBtn, static_cast<int32_t>(EventControlGroup::SailingEvent), show);
}
void EventManager::ShowFindGoodsEventBtn(bool show) {
  Vosk::Send(mainUI_, MainPanelMsg::ShowEventBtn, static_cast<int32_t>(EventControlGroup::FindTreasure), show);
}
void EventManager::ShowTipEventBtn(bool show) {
  Vosk::Send(mainUI_, MainPanelMsg::ShowEventBtn, static_cast<int32_t>(EventControlGroup::TipEvent), show);
}

// The special-scenery objects stay hidden until a sight's camera shows its own.
void EventManager::ShowRainbowEvent() { ShipAndWharfManager::I().HideEventPrefab(); }

void EventManager::RunSceneryAction() { SchedRunOnce(SceneryAction); }

// Acts only if a draw is out and neither the record nor the reservation shows a group-1 event.
// Callers can therefore call it after an attempt without checking its outcome: a started event
// keeps the draw held until CloseCurEvent.
void EventManager::ReleaseGroup1Draw() {
  const VisitorEventSaveData* r = Record();
  if (!IsDistributeVisitor || (r && r->EventType != SailingEventType::None) || IsReserved(EventControlGroup::SailingEvent))
    return;
  IsDistributeVisitor = false;
  SetTarTime();
}

// A key without a translation is shown as the key itself.
std::string EventManager::TextOf(const std::string& key) const {
  return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or(key);
}

// ---- voyage ----

void EventManager::RestartEventData() {
  SailingSaveData* voyage = Voyage();
  if (!voyage || voyage->IsAtWharf) return;
  // The remaining time has to be refreshed before the loop, which compares it with the close time
  // of each kind. One fitting kind is enough: with 45 left and a close time of 30, events start
  // again.
  voyage->RefreshResidueTime();
  bool fits = false;
  if (assets_) {
    for (SailingEventType type : sys::EnumValues<SailingEventType>()) {
      if (type == SailingEventType::None) continue;
      const EventControlDetail* row = Detail(type);
      if (row && voyage->ResidueTime() >= static_cast<float>(row->EventCloseTime)) {
        fits = true;
        break;
      }
    }
  }
  if (fits) {
    BeginNewEvent();
  } else {
    EndEvent();
  }
}

void EventManager::BeginNewEvent() {
  const SailingSaveData* voyage = Voyage();
  if (!voyage || voyage->isFirstSail) return;
  // Guards a voyage in progress: with all three flags set, a repeated call would otherwise clear
  // the record and redraw the times. If even one flag is off, all three groups start afresh.
  if (Begin && FindGoodsBegin && TipBegin) return;
  if (VisitorEventSaveData* r = Record()) r->Clear(true);
  Begin = FindGoodsBegin = TipBegin = true;
  SetTarTime();
  SetTreasureTarTime();
  SetVisitorTipTarTime();
  SaveData();
}

void EventManager::EndEvent() {
  // The flags go off first because closing a treasure event runs a stored callback. If that
  // callback asks for another event, the request is refused instead of opening one during the
  // shutdown.
  Begin = FindGoodsBegin = TipBegin = false;
  CloseCurEvent();
  CloseTreasureEvent();
  CloseVisitorTipEvent();
  // The close calls return early for a group with no running event, so a reservation made through
  // AddEventContorlGrops alone would survive them. Clearing the whole map removes it, and the
  // prefabs are hidden again for the same reason.
  sailingEventTypes_.Clear();
  ++reservedChanges_;
  ShipAndWharfManager::I().HideEventPrefab();
  // The treasure and tip closes change the record without saving it, so this save has to come
  // last.
  SaveData();
}

// These three only block new starts. An event already running stays open until its own close call.
void EventManager::CloseCurEventBegin() { Begin = false; }
void EventManager::CloseTreasureBegin() { FindGoodsBegin = false; }
void EventManager::CloseTipBegin() { TipBegin = false; }

void EventManager::TreasureHadOperation() { treasureHadOperation = true; }
void EventManager::SceneryEventOperation() { sceneryEventOperation = true; }
void EventManager::VisitorTipEventOperation() { visitorTipEventOperation = true; }

// ---- group 1 ----

void EventManager::Tick(float) {
  const MaroviaManager& m = MaroviaManager::I();
  if (!m.LoadReady || m.PauseMark) return;
  const SailingSaveData* voyage = Voyage();
  if (!voyage || voyage->IsAtWharf) return;
  if (portBuilding_ && portBuilding_->IsPortBuilding) return;
  // The frame time is not used: the saved voyage timer is the only clock, so the draw stands still
  // whenever that timer does.
  if (voyage->SailingTotalTimer < additionalTime) return;
  const std::vector<EventControlDetail>* rows = GroupRows(EventControlGroup::SailingEvent);
  // The first row's close time stands for the whole group. With a value of 30, nothing is drawn
  // once 30 or less remains; without rows the limit is 0.
  const float closeTime = rows && !rows->empty() ? static_cast<float>(rows->front().EventCloseTime) : 0.0f;
  if (voyage->ResidueTime() <= closeTime || IsDistributeVisitor) return;

  sailingCandidates_.clear();
  if (rows)
    for (const EventControlDetail& row : *rows)
      if (PlayCount(row.EventType) < row.MaxCount) sailingCandidates_.push_back(row.EventType);
  const SailingEventType kind = WeightedDraw(sailingCandidates_, sailingWeighted_);
  // Nothing drawable: the draw is not marked as out, so the next tick tries again.
  if (sailingWeighted_.empty()) return;

  // From here on later ticks stop at the check above, until CloseCurEvent or ReleaseGroup1Draw
  // clears the flag.
  IsDistributeVisitor = true;
  // For a sight only the request for a visitor is kept. The drawn kind itself is dropped, and
  // AssignEvent draws again among the kinds that suit the roles once a visitor arrives.
  if (!SchedIsSceneObjectKind(kind)) {
    IsTriggerSceneryEvent = true;
    return;
  }
  const VisitorEventSaveData* r = Record();
  const TutorialData* tut = saveModel_ ? saveModel_->TutorialData.get() : nullptr;
  if (Begin && r && r->RoleTypes && !r->RoleTypes->empty() && tut && tut->MissionReward) {
    TriggerEvent(kind, nullptr);
    sailingWeighted_.clear();
  }
  // A scene object that could not start leaves group 1 free for its next time.
  ReleaseGroup1Draw();
}

void EventManager::AssignSceneryEvent(Visitor* visitor, std::function<void()> action) {
  // While an event is on show, the new visitor is released straight away and the stored
  // SceneryAction is left alone.
  if (IsDisplaySceneryEvent) {
    if (action) action();
    return;
  }
  // Stored before AssignEvent runs, since its refusal paths release the visitor through
  // RunSceneryAction.
  SceneryAction = std::move(action);
  const VisitorEventSaveData* r = Record();
  if (r && r->EventType != SailingEventType::None) return;
  if (Begin) {
    AssignEvent(visitor);
  } else {
    RunSceneryAction();
  }
}

// Repeats the time check because the visitor may come long after the tick's draw or without one.
// Each refusal does two things: it releases the visitor and frees the group-1 draw, without which
// Tick would stay blocked for the rest of the voyage.
void EventManager::AssignEvent(Visitor* visitor) {
  VisitorEventSaveData* r = Record();
  const TutorialData* tut = saveModel_ ? saveModel_->TutorialData.get() : nullptr;
  if (!r || !r->RoleTypes || r->RoleTypes->empty() || !tut || !tut->MissionReward || VoyageTime() < additionalTime) {
    RunSceneryAction();
    ReleaseGroup1Draw();
    return;
  }
  r->EventRole = RoleType::None;
  sailingCandidates_.clear();
  if (const std::vector<EventControlDetail>* rows = GroupRows(EventControlGroup::SailingEvent)) {
    for (const EventControlDetail& row : *rows) {
      // A row that lists roles needs at least one of them among the record's RoleTypes; a row
      // without roles is open to all. The list is shuffled first so that, when several roles
      // match, the choice does not always fall on the first configured one.
      if (!row.RoleTypes.empty()) {
        roleScratch_.assign(row.RoleTypes.begin(), row.RoleTypes.end());
        Utils::ListRandom(roleScratch_);
        bool matched = false;
        for (RoleType role : roleScratch_) {
          if (std::find(r->RoleTypes->begin(), r->RoleTypes->end(), role) != r->RoleTypes->end()) {
            r->EventRole = role;
            matched = true;
            break;
          }
        }
        if (!matched) continue;
      }
      if (SchedIsSceneObjectKind(row.EventType)) continue;
      if (PlayCount(row.EventType) >= row.MaxCount) continue;
      sailingCandidates_.push_back(row.EventType);
    }
  }
  SailingEventType kind = SailingEventType::None;
  // A single candidate is taken without looking at its weight; weights matter only from two
  // candidates upwards. If all of those weigh 0 or less, the draw yields None and the visitor is
  // released below.
  if (sailingCandidates_.size() == 1) {
    kind = sailingCandidates_.front();
  } else if (sailingCandidates_.size() > 1) {
    kind = WeightedDraw(sailingCandidates_, sailingWeighted_);
    if (sailingWeighted_.empty()) kind = SailingEventType::None;
    sailingWeighted_.clear();
  }
  if (sailingCandidates_.empty() || (sailingCandidates_.size() > 1 && kind == SailingEventType::None)) {
    RunSceneryAction();
    ReleaseGroup1Draw();
    return;
  }
  TriggerEvent(kind, visitor);
}

void EventManager::TriggerEvent(SailingEventType type, Visitor* visitor) {
  // The reservation comes before any other change, so a refused start leaves the record, the play
  // count and the running event's detail untouched.
  if (AddEventControlGrops(EventControlGroup::SailingEvent, type)) {
    RunSceneryAction();
    IsDisplaySceneryEvent = false;
    return;
  }
  SceneryVisitor = engine::Ref<Visitor>(visitor);
  curEventDetail = Detail(type);
  // A recorded type other than None is what marks group 1 as busy: AssignSceneryEvent,
  // ReleaseGroup1Draw and CloseCurEvent all test it.
  if (VisitorEventSaveData* r = Record()) {
    r->EventType = type;
    r->EventTimer = 0.0f;
    r->EventTotalTime = curEventDetail ? curEventDetail->Duration : 0.0f;
  }
  if (SchedIsSceneryKind(type)) {
    ShowRainbowEvent();
    IsDisplaySceneryEvent = true;
    // A sight keeps its visitor, so the continuation is dropped without being run. The visitor
    // hears of the end through the CancelSceneryCD message in CloseCurEvent.
    SceneryAction = nullptr;
    if (visitor) visitor->ShowEventTip(type, nullptr, true, TextOf("Event_title_landscape"));
    ShowSailingEventBtn(true);
  } else if (SchedIsSceneObjectKind(type)) {
    // A scene object needs no visitor, so one that is still waiting is let go here.
    RunSceneryAction();
    IsDisplaySceneryEvent = true;
    ShipAndWharfManager::I().Event_ExtraVisitor(type);
  }
  // The play is counted at the start, so an event that closes untouched still uses up one of the
  // kind's MaxCount.
  AddPlayCount(type);
  SaveData();
}

void EventManager::CloseCurEvent() {
  // The visitor is told before the check on the record, so it gets the message even if the record
  // no longer names an event.
  if (Visitor* v = SceneryVisitor.Get()) {
    if (FSMSystem* fsm = v->Fsm()) fsm->HandleMessage(static_cast<int32_t>(VisitorFSMMsg::CancelSceneryCD), sys::Args{});
  }
  SceneryVisitor = {};
  VisitorEventSaveData* r = Record();
  // Fetches the detail from the recorded type when the pointer is not set. This must happen before
  // the record is cleared, because the report further down needs the row's Id.
  if (!curEventDetail && r) curEventDetail = Detail(r->EventType);
  if (!r || r->EventType == SailingEventType::None) return;
  ShowSailingEventBtn(false);
  ShipAndWharfManager::I().HideEventPrefab();
  ShipAndWharfManager::I().HideNewEventPrefab(r->EventType);
  RemoveEventControlGrops(EventControlGroup::SailingEvent);
  // The report covers events the player never acted on, so it has to come before
  // sceneryEventOperation and curEventDetail are reset.
  if (!sceneryEventOperation && track_ && curEventDetail) track_->SpecialEventAuto(curEventDetail->Id);
  IsDisplaySceneryEvent = false;
  IsDistributeVisitor = false;
  sceneryEventOperation = false;
  IsFlotsamEventCD = false;
  r->Clear(false);
  // The next start is measured from the close of the event, not from its beginning.
  SetTarTime();
  curEventDetail = nullptr;
  SaveData();
}

// ---- group 2 ----

void EventManager::AssignTreasureEvent(Visitor* visitor, std::function<void()> action) {
  const VisitorInfo* info = visitor ? visitor->Info.get() : nullptr;
  if ((info && info->ActivityShowMark) || isDisplayTreasure || !FindGoodsBegin ||
      (portBuilding_ && portBuilding_->IsPortBuilding) || VoyageTime() < treasureTarTime) {
    if (action) action();
    return;
  }
  treasureCandidates_.clear();
  if (assets_) {
    const auto& ids = assets_->Collections().RoleFindGoodsEventIdDic;
    const auto& rows = assets_->Collections().RoleFindGoodsEventIdConfig;
    // Collects the kinds still below their MaxCount, first for the visitor's own role and then for
    // the None role, which serves everyone. A visitor whose role is None gets the same list twice;
    // this doubles every share and leaves the odds between kinds unchanged.
    auto add = [&](RoleType role) {
      const std::vector<int32_t>* list = ids.Find(role);
      if (!list) return;
      for (int32_t id : *list) {
        const EventControlDetail* const* row = rows.Find(id);
        if (row && *row && PlayCount((*row)->EventType) < (*row)->MaxCount) treasureCandidates_.push_back((*row)->EventType);
      }
    };
    add(info ? info->RoleType : RoleType::None);
    add(RoleType::None);
  }
  if (treasureCandidates_.empty()) {
    if (action) action();
    return;
  }
  SailingEventType kind = treasureCandidates_.front();
  if (treasureCandidates_.size() > 1) {
    kind = WeightedDraw(treasureCandidates_, treasureWeighted_);
    treasureWeighted_.clear();
    if (kind == SailingEventType::None) {
      if (action) action();
      return;
    }
  }
  const TutorialData* tut = saveModel_ ? saveModel_->TutorialData.get() : nullptr;
  // Until the tutorial record has FindGoods set, the draw decides only whether an event starts,
  // and the kind is always Headset.
  if (!tut || !tut->FindGoods) kind = SailingEventType::Headset;
  // Refused before the reservation, so that it does not block group 2 for the rest of the voyage.
  if (SchedIsRefusedKind(kind) || AddEventControlGrops(EventControlGroup::FindTreasure, kind)) {
    if (action) action();
    return;
  }
  // Moved only after the last refusal, because each earlier exit still has to run `action` itself.
  // From here CloseTreasureEvent runs it.
  TreasureEventAction = std::move(action);
  treasureEventDetail = Detail(kind);
  if (VisitorEventSaveData* r = Record()) r->TreasureEventType = kind;
  isDisplayTreasure = true;
  ShowFindGoodsEventBtn(true);
  FindGoodsVisitor = engine::Ref<Visitor>(visitor);
  // Falls back to floor 0 when there is no visitor or it has no data.
  TreasureFloor = visitor && visitor->Data ? visitor->Data->Floor : 0;
  std::string title;
  if (treasureEventDetail && treasureEventDetail->GuestGameType == GuestGameType::GuestGame) {
    title = TextOf(treasureEventDetail->BubbleDes);
  } else if (kind == SailingEventType::Treasure) {
    title = TextOf("Event_title_box");
  } else {
    title = TextOf("Event_des_reward2");
  }
  if (visitor) visitor->ShowEventTip(kind, nullptr, true, title);
  AddPlayCount(kind);
  SaveData();
}

void EventManager::FoundGoods(int32_t floor) {
  SetTreasureTarTime();
  if (MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody()) body->ShowTreasure(floor);
}

void EventManager::CloseTreasureEvent() {
  if (!isDisplayTreasure) return;
  // Cleared before the stored action runs, so a callback that closes the event again returns at
  // the first line instead of repeating the cleanup.
  isDisplayTreasure = false;
  IsTreasureCD = false;
  SchedRunOnce(TreasureEventAction);
  if (Visitor* v = FindGoodsVisitor.Get()) {
    v->HideEventTip();
    if (FindGoodsCDView* cd = v->findGoodsCdView.Get()) cd->HideView();
  }
  FindGoodsVisitor = {};
  if (MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody()) body->HideTreasure();
  ShowFindGoodsEventBtn(false);
  VisitorEventSaveData* r = Record();
  // The kind is read before the record is reset, as it is the only way to find the row when
  // treasureEventDetail is null.
  const SailingEventType closed = r ? r->TreasureEventType : SailingEventType::None;
  if (r) r->TreasureEventType = SailingEventType::None;
  RemoveEventControlGrops(EventControlGroup::FindTreasure);
  const EventControlDetail* row = treasureEventDetail ? treasureEventDetail : Detail(closed);
  // Reports only a close without player action, so the flag must be reset after this line and not
  // before.
  if (!treasureHadOperation && track_ && row) track_->SpecialEventAuto(row->Id);
  treasureHadOperation = false;
  SetTreasureTarTime();
}

// ---- group 3 ----

void EventManager::VisitorTipEvent(Visitor* visitor, std::function<void()> action) {
  // An activity in progress blocks tips altogether, even when their time has come.
  const bool activityOpen = activity_ && !activity_->CurActivityIds().empty();
  if (activityOpen || isVisitorTip || !TipBegin || VoyageTime() < VisitorTipTimer) {
    if (action) action();
    return;
  }
  tipCandidates_.clear();
  if (const std::vector<EventControlDetail>* rows = GroupRows(EventControlGroup::TipEvent))
    for (const EventControlDetail& row : *rows)
      if (PlayCount(row.EventType) < row.MaxCount) tipCandidates_.push_back(row.EventType);
  const RoleType role = visitor && visitor->Info ? visitor->Info->RoleType : RoleType::None;
  // Takes the first candidate in configuration order that lists the visitor's role; weights play
  // no part, so the order of the rows decides. Unlike in group 1, a row without roles matches
  // nobody.
  for (SailingEventType kind : tipCandidates_) {
    const EventControlDetail* row = Detail(kind);
    if (!row || std::find(row->RoleTypes.begin(), row->RoleTypes.end(), role) == row->RoleTypes.end()) continue;
    // Leaving the loop leads to the last line of the function, where the visitor's action runs.
    if (kind == SailingEventType::None || AddEventControlGrops(EventControlGroup::TipEvent, kind)) break;
    if (VisitorEventSaveData* r = Record()) r->TipEventType = kind;
    visitorTipEventDetail = row;
    tipVisitor = engine::Ref<Visitor>(visitor);
    // The tip takes over the action here. The return below is essential, since the final line
    // would otherwise use a moved-from function.
    if (visitor) visitor->ShowEventTip(kind, std::move(action), true, TextOf("Event_des_comment2"));
    isVisitorTip = true;
    ShowTipEventBtn(true);
    AddPlayCount(kind);
    SaveData();
    return;
  }
  // Reached when no row matched or the group was taken; `action` has not been moved on either
  // path.
  if (action) action();
}

void EventManager::CloseVisitorTipEvent() {
  if (!isVisitorTip) return;
  // Comes first because it needs visitorTipEventOperation as the player left it; the flag is reset
  // further down.
  if (!visitorTipEventOperation && track_ && visitorTipEventDetail) track_->SpecialEventAuto(visitorTipEventDetail->Id);
  if (Visitor* v = tipVisitor.Get()) v->HideEventTip();
  tipVisitor = {};
  ShowTipEventBtn(false);
  RemoveEventControlGrops(EventControlGroup::TipEvent);
  isVisitorTip = false;
  visitorTipEventOperation = false;
  if (VisitorEventSaveData* r = Record()) r->TipEventType = SailingEventType::None;
  SetVisitorTipTarTime();
}

}  // namespace Marovia
