// The first-play chain: prologue, first deck, the restaurant, the first recruits, serving them by
// hand and the first mission reward. Each trigger needs the flag of the one before; each step hook
// moves the overlay on only at the step it belongs to.
#include <memory>
#include <string>
#include <vector>

#include "common/i18n/I18n.h"
#include "common/timers/LTimer.h"
#include "common/timers/LTimerInfo.h"
#include "common/timers/LTimerScheme.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanelMsg.h"
#include "ui/deck/ManualOperationView.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/EmptyUIExecutor.h"

namespace Marovia {

using MaroviaCommon::TutMode;

namespace {

// A key without a text gives an empty string, so the result can go into a step's arguments without
// a test.
std::string TutorialFirstPlayText(const std::string& key) {
  return StagioSDK::I18n::Instance().GetTextOrNull(key).value_or("");
}

std::shared_ptr<std::vector<std::string>> TutorialFirstPlayKeys(std::vector<std::string> keys) {
  return std::make_shared<std::vector<std::string>>(std::move(keys));
}

}  // namespace

// Works in two parts: an empty panel is shown at once, and a timer callback later hides it and
// opens the guide. The done flag is read here, not set, so an unfinished prologue can start again.
void TutorialManager::Prologue() {
  TutorialData* flags = Flags();
  if (!flags || flags->Prologue) return;
  auto* blank = Vosk::Service<EmptyUIExecutor>(ThisScope());
  if (blank) blank->Show({});
  TutorialManager* self = this;
  std::weak_ptr<int> token = life_;
  LTimer::Instance().Delay(LTimerScheme::A(), LTimerKey::TutorialPrologue, 0.5f, [self, token, blank](LTimerInfo& info) {
    // The callback holds raw pointers to the director and the panel. The token expires with the
    // director's `life_`, so it is tested before either pointer is used.
    if (!info.Completed || token.expired()) return;
    if (blank) blank->Hide();
    self->ShowOverlay(sys::MakeArgs(TutMode::Prologue,
                                    TutorialFirstPlayKeys({"Guide_text_1", "Guide_text_41", "Guide_text_29"}),
                                    self->_floor1BtnRect));
  });
}

// Opens only between two flags: with `Prologue` set and `FirstFloor` clear it starts; with both
// set or both clear it returns. A missing record also ends it. The next two triggers test their
// own pair the same way.
void TutorialManager::FirstFloor() {
  TutorialData* flags = Flags();
  if (!flags || flags->FirstFloor || !flags->Prologue) return;
  // The argument order depends on the mode: the rectangle precedes the text key here, while
  // `BeginRecruit` passes the key first.
  ShowOverlay(sys::MakeArgs(TutMode::FirstFloor, _floor1BtnRect, "Guide_text_29"));
}

void TutorialManager::BuildRestaurant() {
  TutorialData* flags = Flags();
  if (!flags || flags->BuildRestaurant || !flags->FirstFloor) return;
  ShowOverlay(sys::MakeArgs(TutMode::BuildRestaurant, "Guide_text_3"));
}

void TutorialManager::BeginRecruit(Rect sailBtnRect) {
  TutorialData* flags = Flags();
  if (!flags || flags->Recruit || !flags->BuildRestaurant) return;
  ShowOverlay(sys::MakeArgs(TutMode::Recruit, "Guide_text_5", sailBtnRect));
}

void TutorialManager::ManualOperation() {
  TutorialData* flags = Flags();
  if (!flags || flags->ManualOperation || !flags->Recruit) return;
  Visitor* visitor = VisitorManager::I().TutorialVisitor.Get();
  // Without the visitor the method leaves before it touches HUD, camera or flag, so a later call
  // can try again.
  if (!visitor) return;
  // The first passenger boards while the HUD still takes taps: a panel opened in that moment would
  // lie under the guide's overlay, out of reach, holding the camera the guide must move.
  Vosk::Send(Vosk::Service<MainUIExecutor>(ThisScope()), MainPanelMsg::HideAllOverlayPanel);
  Vosk::Send(Vosk::Service<MainUIExecutor>(ThisScope()), MainPanelMsg::ShowAllMainUI, false);
  FloorManager::ChangeFloor1(true);
  if (auto* camera = Vosk::Service<SceneViewCtrl>(ThisScope())) {
    // `ManualOperation_Step2` ends this follow through `ExitFollow`. Without a camera the guide
    // still opens.
    camera->Follow(visitor->transform());
    camera->Focus(visitor->transform()->position(), 5.0f, nullptr);
  }
  ShowOverlay(sys::MakeArgs(TutMode::ManualOperation));
}

void TutorialManager::MissionReward() {
  TutorialData* flags = Flags();
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope());
  // Unlike the triggers above, this one asks the save whether the manual operation is complete
  // instead of reading the `ManualOperation` flag.
  if (!flags || flags->MissionReward || !save || !save->IsManualOperationComplete()) return;
  ShowOverlay(sys::MakeArgs(TutMode::MissionReward, "Guide_text_23", _missionBtnRect,
                            TutorialFirstPlayKeys({"Guide_text_24", "Guide_text_14"})));
}

void TutorialManager::FirstFloorStep2() {
  // Step hooks are named for the step they lead to, so this one tests for step 1. A report that
  // comes in another mode, or after the overlay has moved on, does nothing.
  if (CurMode() == TutMode::FirstFloor && CurStep() == 1) NextStep(sys::MakeArgs(TutMode::FirstFloor));
}

// Handles the two restaurant reports itself and hands other values to `FeatureBuildPanelStep`.
// `BuildRestaurant4` acts at step 3 and `BuildRestaurant5` at step 4; the mode travels as the
// first argument.
void TutorialManager::BuildPanelStepReached(BuildPanelStep step, Rect rect) {
  switch (step) {
    case BuildRestaurant4: {
      if (CurStep() != 3) return;
      const BuildingConfig* row = BuildingManager::I().GetBuildingInfo(RestaurantBId);
      // A missing config row gives `BuyText` an empty name, and the step still advances.
      NextStep(sys::MakeArgs(TutMode::BuildRestaurant, rect, BuyText(row ? row->BName : std::string())));
      return;
    }
    case BuildRestaurant5:
      if (CurStep() == 4) NextStep(sys::MakeArgs(TutMode::BuildRestaurant));
      return;
    default: FeatureBuildPanelStep(step, rect); return;
  }
}

void TutorialManager::BuildRestaurantStep6() {
  // The step is tested when the report arrives, before the 500 ms wait begins.
  if (CurStep() != 5) return;
  (void)tasks_.Run(DelayedSteps(500, {}, sys::MakeArgs(TutMode::BuildRestaurant)));
}

void TutorialManager::RecruitStep3(Rect rect) {
  if (CurMode() == TutMode::Recruit && CurStep() == 2)
    NextStep(sys::MakeArgs(TutMode::Recruit, rect, TutorialFirstPlayText("Guide_text_16")));
}
void TutorialManager::RecruitStep4() {
  if (CurMode() == TutMode::Recruit && CurStep() == 3) NextStep(sys::MakeArgs(TutMode::Recruit));
}
void TutorialManager::RecruitStep5(Rect rect) {
  if (CurMode() != TutMode::Recruit || CurStep() != 4) return;
  // Here the step advances first and the rectangle and caption follow, the reverse of
  // `ManualOperation_Step8`. These parameters also carry no leading mode, unlike those of the
  // manual-operation steps.
  NextStep(sys::MakeArgs(TutMode::Recruit));
  SetParas(sys::MakeArgs(rect, TutorialFirstPlayText("Accelerate_button_free")));
}
// Step 5 has no hook: its bit is set in the 0x222 mask of `TutorialBgTapAdvances`, so a background
// tap leads to step 6, where this hook takes over. Step 9 is passed the same way before
// `RecruitEnd`.
void TutorialManager::RecruitStep7() {
  if (CurMode() == TutMode::Recruit && CurStep() == 6) NextStep(sys::MakeArgs(TutMode::Recruit));
}
void TutorialManager::RecruitStep8(const std::function<void()>& action) {
  // Outside step 7 the action is not run at all, so a caller cannot count on it. At step 7 it runs
  // before the overlay advances; an empty function is skipped and the step still moves on.
  if (CurMode() != TutMode::Recruit || CurStep() != 7) return;
  if (action) action();
  NextStep(sys::MakeArgs(TutMode::Recruit));
}
void TutorialManager::RecruitStep9(Rect rect) {
  if (CurMode() != TutMode::Recruit || CurStep() != 8) return;
  NextStep(sys::MakeArgs(TutMode::Recruit));
  SetParas(sys::MakeArgs(rect));
}
void TutorialManager::RecruitEnd() {
  if (CurMode() == TutMode::Recruit && CurStep() == 10) NextStep(sys::MakeArgs(TutMode::Recruit));
}

// The hooks of this guide sit at the odd steps 1 to 9; the even steps 2 to 10 advance by a
// background tap.
void TutorialManager::ManualOperation_Step2(Visitor* visitor) {
  if (CurMode() != TutMode::ManualOperation || CurStep() != 1) return;
  if (auto* camera = Vosk::Service<SceneViewCtrl>(ThisScope())) camera->ExitFollow();
  (void)tasks_.Run(DelayedSteps(500, sys::MakeArgs(TutMode::ManualOperation, "Guide_text_33", engine::Ref<Visitor>(visitor)),
                                sys::MakeArgs(TutMode::ManualOperation)));
}
void TutorialManager::ManualOperation_Step4(ManualOperationView* view) {
  if (CurMode() != TutMode::ManualOperation || CurStep() != 3) return;
  if (auto* camera = Vosk::Service<SceneViewCtrl>(ThisScope())) camera->MoveCamera(0.0f, 2.0f);
  (void)tasks_.Run(DelayedSteps(700,
                                sys::MakeArgs(TutMode::ManualOperation, "Guide_text_48", engine::Ref<ManualOperationView>(view)),
                                sys::MakeArgs(TutMode::ManualOperation)));
}
void TutorialManager::ManualOperation_Step6(ManualOperationView* view) {
  if (CurMode() != TutMode::ManualOperation || CurStep() != 5) return;
  (void)tasks_.Run(DelayedSteps(500,
                                sys::MakeArgs(TutMode::ManualOperation, "Guide_text_34", engine::Ref<ManualOperationView>(view)),
                                sys::MakeArgs(TutMode::ManualOperation)));
}
void TutorialManager::ManualOperation_Step8(Visitor* visitor) {
  if (CurMode() != TutMode::ManualOperation || CurStep() != 7) return;
  // The parameters go in before the step moves on, with no delay between the two calls, so the new
  // step finds the visitor and both text keys in place.
  SetParas(sys::MakeArgs(TutMode::ManualOperation, "Guide_text_35", engine::Ref<Visitor>(visitor), "Guide_text_40"));
  NextStep(sys::MakeArgs(TutMode::ManualOperation));
}
void TutorialManager::ManualOperation_Step10() {
  if (CurMode() != TutMode::ManualOperation || CurStep() != 9) return;
  // The passenger has paid, which is what the guide teaches, whatever made it pay: the helper
  // button keeps the flag before the payment; without it here the guide would play again at every
  // launch and the mission guide after it would never start.
  if (TutorialData* flags = Flags(); flags && !flags->ManualOperation) MarkDone(TutMode::ManualOperation, false);
  NextStep(sys::MakeArgs(TutMode::ManualOperation));
}

void TutorialManager::MissionRewardStep3() {
  if (CurStep() == 2) NextStep(sys::MakeArgs(TutMode::MissionReward));
}
void TutorialManager::MissionRewardStep4(Rect claimBtn) {
  if (CurMode() == TutMode::MissionReward && CurStep() == 3) NextStep(sys::MakeArgs(TutMode::MissionReward, claimBtn));
}
void TutorialManager::MissionRewardNothingToClaim() {
  if (CurMode() != TutMode::MissionReward || CurStep() != 3) return;
  // The first reward was taken before the guide came to it: nothing is left to show.
  if (TutorialData* flags = Flags()) flags->MissionRewardMark = true;
  // Comes after `MissionRewardMark` is set, so the save made in `MarkDone` includes both flags.
  MarkDone(TutMode::MissionReward, true);
  Vosk::Send(Overlay(), TutorialPanelMsg::HideTutorialPanel);
}
void TutorialManager::MissionRewardStep5() {
  if (CurMode() == TutMode::MissionReward && CurStep() == 4) NextStep(sys::MakeArgs(TutMode::MissionReward));
}
// Last hook of this guide: steps 6 and 7 advance by a background tap.
void TutorialManager::MissionRewardStep6() {
  if (CurMode() == TutMode::MissionReward && CurStep() == 5) NextStep(sys::MakeArgs(TutMode::MissionReward));
}

}  // namespace Marovia
