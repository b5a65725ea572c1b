// The director's core: the running mode and step, the overlay messages, completion and chaining,
// the start of a game and the repairs for players who started on an older version.
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "common/i18n/I18n.h"
#include "data/profile/UserManager.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/routine/Waits.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/BuildingUpgradeEntrance.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "game/deck/DeckJPSUtility.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "online/track/TrackManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanelExecutor.h"
#include "tutorial/TutorialPanelMsg.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

using MaroviaCommon::TutMode;

namespace {
// Only ever grows: a watcher compares it with the value it last saw, so it needs no reset.
std::atomic<uint64_t> stateChanges{0};
}  // namespace

// Relaxed order keeps the count itself exact across threads but orders no other data, so a new
// value is only a hint to read the mode again, not proof that the change behind it is visible on
// another thread.
uint64_t TutorialManager::StateChanges() { return stateChanges.load(std::memory_order_relaxed); }
void TutorialManager::NoteStateChange() { stateChanges.fetch_add(1, std::memory_order_relaxed); }

TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

void TutorialManager::OnInit() {
  _tutMode = TutMode::None;
  NoteStateChange();
}

// The cancel comes before the base disposal because tasks started through tasks_, such as the
// resident follow-up, call back into this object when they resume.
void TutorialManager::Disposeable(bool disposing) {
  tasks_.CancelAll();
  AbstractExecutor::Disposeable(disposing);
}

TutorialPanelExecutor* TutorialManager::Overlay() const { return Vosk::Service<TutorialPanelExecutor>(ThisScope()); }

// The director's own mode wins over the overlay's. DIY and ResidentVisitor set it before their
// overlay opens, so the camera move in between already counts as a running tutorial.
TutMode TutorialManager::CurMode() const {
  if (_tutMode != TutMode::None) return _tutMode;
  // No overlay, or one without a panel, answers null: no tutorial runs.
  std::any mode = Vosk::SendReturn(Overlay(), TutorialPanelQuery::CurTutMode);
  return mode.has_value() ? sys::ArgAt<TutMode>(sys::Args{mode}, 0) : TutMode::None;
}

// No answer from the overlay reads as step 0, which is why starters such as StartPortInvest demand
// 0 before they open anything.
int32_t TutorialManager::CurStep() const {
  std::any step = Vosk::SendReturn(Overlay(), TutorialPanelQuery::CurStep);
  return step.has_value() ? sys::ArgAt<int32_t>(sys::Args{step}, 0) : 0;
}

void TutorialManager::SetCurStep(TutMode mode, int32_t step) { Vosk::Send(Overlay(), TutorialPanelMsg::SetCurStep, mode, step); }

void TutorialManager::ShowOverlay(const sys::Args& args) {
  if (TutorialPanelExecutor* overlay = Overlay()) overlay->Show(args);
}
// The hooks build their arrays ahead (some send them after a wait), so these forward a ready array.
void TutorialManager::NextStep(const sys::Args& args) {
  const int32_t id = static_cast<int32_t>(TutorialPanelMsg::TutorialNextStep);
  if (TutorialPanelExecutor* overlay = Overlay()) overlay->Invoke(id, args);
}
void TutorialManager::SetParas(const sys::Args& args) {
  const int32_t id = static_cast<int32_t>(TutorialPanelMsg::SetTutParas);
  if (TutorialPanelExecutor* overlay = Overlay()) overlay->Invoke(id, args);
}
void TutorialManager::HideActivityTutorialText() { Vosk::Send(Overlay(), TutorialPanelMsg::HideActivityTutorialTextTran); }

// The pointer is borrowed from the save record, and a change made through it stays in memory until
// SaveTutorialData runs. It is null without a save, so callers test it first.
TutorialData* TutorialManager::Flags() const {
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope());
  return save ? save->TutorialData.get() : nullptr;
}

// Joins the purchase word and the item name with no space between them. With the texts "Buy" and
// "Table" the result is "Buy<color=#00BBF1>Table</color>"; a key without a text leaves its part
// empty.
std::string TutorialManager::BuyText(const std::string& itemNameKey) const {
  auto& texts = StagioSDK::I18n::Instance();
  return texts.GetTextOrNull("Facilities_button_purchase").value_or("") + "<color=#00BBF1>" +
         texts.GetTextOrNull(itemNameKey).value_or("") + "</color>";
}

void TutorialManager::Invoke(int32_t msgID, const sys::Args& args) {
  if (msgID != TutorialComplete || args.empty()) return;
  OnComplete(sys::ArgAt<TutMode>(args, 0));
}

// Completion does two separate things: it chains to the next tutorial or cleans up after the
// finished one, then decides which pop-ups may follow. The start of the pop-up list is skipped for
// the four modes that chain, even if the chained trigger finds its conditions unmet and opens
// nothing.
void TutorialManager::OnComplete(TutMode mode) {
  bool startQueue = true;
  switch (mode) {
    case TutMode::Prologue:
      startQueue = false;
      FirstFloor();
      break;
    case TutMode::FirstFloor:
      startQueue = false;
      BuildRestaurant();
      break;
    case TutMode::BuildRestaurant:
      startQueue = false;
      BeginRecruit(_sailBtnRect);
      break;
    case TutMode::ManualOperation:
      startQueue = false;
      MissionReward();
      break;
    case TutMode::MissionReward:
      ShowMissionCompleteToast = true;
      if (auto* hud = Vosk::Service<MainUIExecutor>(ThisScope())) {
        Vosk::Send(hud, MainPanelMsg::RefreshLeftCon);
        Vosk::Send(hud, MainPanelMsg::RefreshHalloweenBtn);
      }
      break;
    case TutMode::DIY:
    case TutMode::ActivityMerge:
      // DIY set this mode itself, so hiding the overlay is not enough: until it is cleared here or
      // in OverlayHidden, CurMode keeps answering DIY and blocks the other triggers.
      _tutMode = TutMode::None;
      NoteStateChange();
      break;
    case TutMode::Setport:
      if (auto* track = Vosk::Service<TrackManager>(ThisScope())) track->AdjustEvent(SetportAdjustToken);
      break;
    // Releases the pause that ClearAreaStep took under the same id.
    case TutMode::ClearArea: MaroviaManager::I().Resume(PauseId_TutorialManager); break;
    case TutMode::ResidentVisitor:
      _tutMode = TutMode::None;
      NoteStateChange();
      // This tutorial pauses at its start and again, by force, at its Resident7 step, so its end
      // uses the forced resume instead of Resume with an id.
      MaroviaManager::I().ForceResume();
      break;
    default: break;
  }
  // Read after the switch on purpose: a mode cleared above now counts as none, while a chained
  // tutorial that has already taken the mode holds the next pop-up back.
  if (CurMode() == TutMode::None) AutoPopLayerManger::I().PopNextUIExecutor();
  if (startQueue) AutoPopLayerManger::I().StartPopList(true, false);
}

// The comparison protects a newer tutorial: if the overlay of one mode reports itself hidden after
// another mode was set, the newer mode stays.
void TutorialManager::OverlayHidden(TutMode mode) {
  if (_tutMode != mode) return;
  _tutMode = TutMode::None;
  NoteStateChange();
}

void TutorialManager::StartTutorial(Rect sailBtnRect, Rect missionRect, Rect portBtnRect, Rect floor1BtnRect,
                                    Rect tutSpeedUpRect, Rect residentReplaceBtnRect, Rect employeeManagementBtnRect) {
  // The rects are stored before any trigger runs, because triggers such as SetPort and
  // RecruitEmployee read them from the members rather than from arguments.
  _sailBtnRect = sailBtnRect;
  _missionBtnRect = missionRect;
  _portBtnRect = portBtnRect;
  _floor1BtnRect = floor1BtnRect;
  _tutSpeedUpRect = tutSpeedUpRect;
  _residentReplaceBtnRect = residentReplaceBtnRect;
  _employeeManagementBtnRect = employeeManagementBtnRect;
  // The order is the priority. DIY, SetPort, ClearAreaStep, RecruitEmployee, ResidentVisitor and
  // GuestLottery return while a mode is current, so an earlier tutorial that has taken the mode
  // keeps them for a later call.
  Prologue();
  FirstFloor();
  BuildRestaurant();
  BeginRecruit(_sailBtnRect);
  ManualOperation();
  MissionReward();
  DIY();
  SecondSail();
  SetPort();
  ClearAreaStep();
  RecruitEmployee();
  ResidentVisitor();
  GuestLottery();
}

// Nobody waits for the repair; tasks_ holds it, so disposal can cancel it.
void TutorialManager::HandleOldUserData() { (void)tasks_.Run(HandleOldUserDataAsync()); }

engine::Task<void> TutorialManager::HandleOldUserDataAsync() {
  try {
    auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope());
    TutorialData* flags = Flags();
    if (!save || !flags) co_return;
    bool changed = false;
    auto* users = Vosk::Service<UserManager>(ThisScope());
    if (users && users->UserData && users->UserData->OldUser(engine::Application::version())) {
      flags->CloseAll();
      for (int32_t bId : {RestaurantBId}) {
        // A building that already has saved data is left alone, so running the repair again does
        // not create it twice.
        if (save->LoadBuildingData(bId)) continue;
        const BuildingConfig* row = BuildingManager::I().GetBuildingInfo(bId);
        if (!row) continue;
        // Awaited, so that the building exists before its view is refreshed and before the grid
        // below is baked.
        co_await BuildingManager::I().CreateBuilding(BuildingUpgradeEntrance::None, row->BType, bId, true);
        if (BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(bId)) view->Refresh();
      }
      if (auto* grid = Vosk::Service<DeckJPSUtility>(ThisScope())) grid->Bake(1);
      changed = true;
    }
    // A reward that carries its mark while the tutorial flag is still clear counts as finished, so
    // the flag is brought into line with the mark.
    if (flags->MissionRewardMark && !flags->MissionReward) {
      flags->MissionReward = true;
      changed = true;
    }
    // While the recruit tutorial is unfinished, its solicitation data is emptied so that it starts
    // from nothing. This record is saved on its own and does not set changed, which covers the
    // tutorial flags only.
    if (!flags->Recruit && save->SolicitingSaveData) {
      save->SolicitingSaveData->Clear();
      save->SaveSolicitingData();
    }
    if (changed) save->SaveTutorialData();
  } catch (const engine::TaskCanceledException&) {
    co_return;
  } catch (const std::exception& e) {
    // Flags already changed in memory go out with the next save of the record.
    engine::Debug::LogError(std::string("[TutorialManager] old-user repair ended: ") + e.what());
  }
}

// Waits, then sends the parameters and the step; a delayMs of 400 waits 0.4 seconds. The arrays
// are taken by value because the coroutine outlives the call that built them. The mode and step
// are not tested again after the wait, and a cancelled wait sends neither message.
engine::Task<void> TutorialManager::DelayedSteps(int32_t delayMs, sys::Args paras, sys::Args next) {
  try {
    co_await engine::WaitForSeconds{static_cast<float>(delayMs) / 1000.0f};
  } catch (const engine::TaskCanceledException&) {
    co_return;
  }
  // The parameters go first so that the overlay holds them when it enters the next step; an empty
  // array means the step needs none.
  if (!paras.empty()) SetParas(paras);
  NextStep(next);
}

}  // namespace Marovia
