#pragma once
// The tutorial director: decides when each guided tutorial starts, opens the overlay with the
// mode and its arguments, moves it on when the game reports what a step waits for, and chains the
// next tutorial when the overlay reports one complete. The running mode and step live in the
// overlay; the done flags in the saved tutorial record.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "common/bignum/BigNum.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include "common/enums/GameEnums.h"
#include "data/services/ITutorialGuide.h"
#include "engine/routine/Task.h"
#include "engine/routine/TaskHost.h"
#include "framework/scope/AbstractRoles.h"
#include "framework/ui/UIExecutor.h"
#include "runtime/core/Args.h"

namespace Marovia {

class Building;
class MainUIExecutor;
class ManualOperationView;
struct TutorialData;
class TutorialPanelExecutor;
class Visitor;

class TutorialManager : public Vosk::AbstractExecutor, public ITutorialGuide {
  SYS_TYPE(TutorialManager, "Marovia.TutorialManager", Vosk::AbstractExecutor)
 public:
  using Rect = engine::Ref<engine::RectTransform>;
  using TutMode = MaroviaCommon::TutMode;

  // The director's own message: a tutorial is complete, args[0] the mode.
  static constexpr int32_t TutorialComplete = 0;
  // The attribution token reported when the port-setting tutorial completes.
  static constexpr const char* SetportAdjustToken = "tsp7q2";

  TutorialManager();
  ~TutorialManager() override;

  void OnInit() override;
  void Invoke(int32_t msgID, const sys::Args& args) override;
  using AbstractExecutor::InvokeReturn;
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }

  // The running tutorial mode: the one being prepared, else the overlay's; None while none runs.
  TutMode CurMode() const override;
  // The overlay's step; 0 without an overlay.
  int32_t CurStep() const override;
  // Moves whenever what CurMode or CurStep answer may have changed (the director's mode, the
  // overlay's mode or step, an overlay destroyed): a watcher asks them only after it moved.
  static uint64_t StateChanges();
  static void NoteStateChange();
  void SetCurStep(TutMode mode, int32_t step);
  // The overlay was hidden without completing `mode` (a voyage ended under it): a mode the
  // director was preparing no longer blocks later tutorials; its flag stays clear, so it replays.
  void OverlayHidden(TutMode mode);
  // The tutorials a player may skip (the overlay's skip button, the skip report to analytics).
  bool CanSkip(MaroviaCommon::TutMode mode) const;
  // Set when the mission-reward tutorial completes; the mission panel shows its toast once.
  bool ShowMissionCompleteToast = false;
  // The purchase caption with the item's name in the highlight colour.
  std::string BuyText(const std::string& itemNameKey) const;

  // Triggers of the first-play chain; each returns without effect when its condition fails.
  virtual void Prologue();
  virtual void FirstFloor();
  virtual void BuildRestaurant();
  virtual void BeginRecruit(Rect sailBtnRect);
  virtual void MissionReward();
  virtual void SecondSail();
  // Nothing in the game opens it; its overlay saves the flag and completes at once.
  virtual void SailSettle();
  // The skin shop's first opening; nothing in the game calls it.
  virtual bool SkinShop();
  // The mission-reward tutorial's steps on the mission panel: its first claim button, a claim.
  virtual void MissionRewardStep4(Rect claimBtn);
  // The mission panel holds no reward to claim when the guide reaches it: the guide ends, done.
  virtual void MissionRewardNothingToClaim();
  virtual void MissionRewardStep5();
  // The manual-operation tutorial's step when a building adds an operation view.
  virtual void ManualOperation_Step4(ManualOperationView* view);
  // Starts the manual-operation tutorial (the first recruit aboard).
  virtual void ManualOperation();
  // The manual-operation tutorial's steps at an order bubble, a pay bubble, a take-food view
  // placed and after a manual payment.
  virtual void ManualOperation_Step2(Visitor* visitor);
  virtual void ManualOperation_Step6(ManualOperationView* view);
  virtual void ManualOperation_Step8(Visitor* visitor);
  virtual void ManualOperation_Step10();
  // The skin-shop step: while no tutorial runs and a seasonal or aurora skin is still to own, opens
  // the skin packs and the skin-merge offer and asks for the skin panel (shown only with `show`):
  // (handled, the skin-merge executor or null).
  virtual std::pair<bool, Vosk::UIExecutor*> SkinMergeShop(bool show);
  // The tutorials the pop-up queue checks when it ends.
  virtual void GuestLottery();
  // The guest lottery tutorial's steps: the panel opened, the explanation shown (its close
  // button), the explanation closed (the free-draw button), the first draw.
  virtual void GuestLotteryStep3();
  virtual void GuestLotteryStep4(Rect rect);
  virtual void GuestLotteryStep5(Rect rect);
  virtual void GuestLotteryEnd();
  virtual void CheckPortInvest();
  // The triggers of the tutorials that start after a departure.
  virtual void CheckNewTutorial();
  // A first small guest room is complete: checks and starts the resident-visitor tutorial.
  virtual void ResidentVisitor();
  // The recruit tutorial's steps on the recruiting panel; the explanation step runs its action at
  // mode Recruit, step 7.
  virtual void RecruitStep3(Rect rect);
  virtual void RecruitStep4();
  virtual void RecruitStep5(Rect rect);
  virtual void RecruitStep7();
  virtual void RecruitStep8(const std::function<void()>& action);
  virtual void RecruitStep9(Rect rect);
  virtual void RecruitEnd();
  // The port tutorial's steps: the port panel opened from the voyage view, the destination map,
  // its end, and the step after a settlement.
  virtual void SetPortStep3();
  virtual void SetPortStep4(Rect rect);
  virtual void SetPortStep5(Rect rect);
  virtual void SetPortStep6();
  virtual void SetPortEnd();
  virtual void SetPort();
  // The rating trigger after a settlement.
  virtual void Rate();
  // The reward pop-up closed: the mission-reward tutorial's last step (mode MissionReward at step
  // 5), and the lost-goods tutorial's step 10; the missions panel opened from the HUD.
  virtual void MissionRewardStep6();
  virtual void FindGoods10();
  // The lost-goods tutorial's steps at the event bar: a tap on the group-2 button, and the button
  // shown (its rectangle).
  virtual void FindGoods3();
  // The lost-goods tutorial's steps on the lost-item pop-up: the item picture shown, the accept
  // button, and the pop-up hidden.
  virtual void FindGoods4(Rect itemRect);
  virtual void FindGoods5(Rect acceptBtn);
  virtual void FindGoods6();
  virtual void StartFindGoods(Rect btnRect);
  virtual void MissionRewardStep3();
  // The deck-1 button, which acts only in the first-floor tutorial at step 1.
  virtual void FirstFloorStep2();
  // Steps of the staff-hiring tutorial: the staff overview opened, its hire button, the jump to
  // the building panel, the staff panel's action button, and the close action after a hire.
  virtual void RecruitEmployeeStep3();
  virtual void RecruitEmployeeStep4(Rect rect);
  virtual void RecruitEmployeeStep5();
  virtual void RecruitEmployeeStep6(Rect rect);
  virtual void RecruitEmployeeStep7(std::function<void()> closeAction);
  // The merge-board tutorial of a facility.
  virtual void StartBuildingMerge(Building* building);
  // Steps of the merge-board tutorial: the output button with the first item's name, the mask at
  // the second item, after the first merge, a button, the output button again, the help button
  // and its end.
  virtual void ActivityMerge3(Rect outputBtn, const std::string& text);
  virtual void ActivityMerge4(Rect mask);
  virtual void ActivityMerge5();
  virtual void ActivityMerge6(Rect rect);
  virtual void ActivityMerge7();
  virtual void ActivityMerge8(Rect outputBtn);
  virtual void ActivityMerge9(Rect rect);
  virtual void ActivityMerge10();

  // Steps of the activity tutorials, each pointing at a rectangle of the activity's panel.
  virtual void StartActivityOpenGrid(Rect rect);
  virtual void ActivityOpenGrid2(Rect rect);
  virtual void ActivityOpenGrid3();
  virtual void ActivityOpenGrid4(Rect rect);
  virtual void ActivityOpenGrid5(Rect rect);
  virtual void ActivityOpenGrid6(Rect rect);
  virtual void ActivityOpenGrid7();
  virtual void StartActivityPuzzleMatch(Rect rect);
  virtual void ActivityPuzzleMatch2();
  virtual void ActivityPuzzleMatch3(Rect a, Rect b);
  virtual void ActivityPuzzleMatch4(Rect a, Rect b);
  virtual void ActivityPuzzleMatch5(Rect a, Rect b);
  virtual void ActivityPuzzleMatch6();
  virtual void ActivityPuzzleMatch7(Rect rect);
  virtual void ActivityPuzzleMatch8(Rect rect);
  virtual void ActivityPuzzleMatch9();
  virtual void Leaderboard(engine::Ref<engine::Component> presenter, engine::Ref<engine::Transform> ship, Rect endLine,
                           BigNum targetCash, Rect chest, Rect ruleButton, std::function<void()> onComplete);
  virtual void HideActivityTutorialText();

  // Steps of the build-restaurant, decoration and clear-area tutorials reached by the building
  // panel, the timer pass and the lock areas.
  virtual void BuildRestaurantStep6();
  virtual void DIYStep5();
  virtual void DIYStep6();
  virtual void DIYStep8(Rect item);
  virtual void DIYStep9(Rect buyBtn);
  virtual void DIYEnd();
  virtual void ClearAreaStep4();
  // The overlay's step 2 of the clear-area tutorial: the camera to the guest area, then step 3.
  virtual void ClearAreaStep3();
  // The resident tutorial's step 8, sent 400 ms after the building panel closed.
  virtual void ResidentVisitor8();
  void BuildPanelStepReached(BuildPanelStep step, Rect rect) override;

  // Repairs the tutorial flags of old saves.
  virtual void HandleOldUserData();
  // The tutorial director with the HUD's anchors, in the director's order.
  virtual void StartTutorial(Rect sailBtnRect, Rect missionRect, Rect portBtnRect, Rect floor1BtnRect,
                             Rect tutSpeedUpRect, Rect residentReplaceBtnRect, Rect employeeManagementBtnRect);
  // The port-investment guide on the HUD's button.
  virtual void StartPortInvest(Rect rect);
  // Steps of the port-investment guide (a port card, the port screen's invest button, the first
  // option's invest button, the port screen's back button after investing, leaving the port) and
  // of the resident guide (the resident panel's first candidate, the button that moves the choice
  // in).
  virtual void PortInvest3(Rect itemBtn);
  virtual void PortInvest4(Rect investBtn);
  virtual void PortInvest5(Rect investBtn);
  virtual void PortInvest7(Rect button);
  virtual void PortInvest9();
  virtual void ResidentVisitor4(Rect target);
  virtual void ResidentVisitor5(Rect target);
  // The endless-offer guide on the gift bar.
  virtual void StartEndlessGift(Rect rect);
  // The guide's steps when the bar unfolds and when it has spread out (the endless button's rect).
  virtual void EndlessGift3();
  virtual void EndlessGift4(Rect endlessBtn);
  // The endless panel has opened: the guide's last step.
  virtual void EndEndlessGiftTuto();
  // Triggers run after a level-up; the last two answer whether they started their tutorial.
  virtual void ClearAreaStep();
  virtual bool RecruitEmployee();
  virtual bool DIY();

 protected:
  // The overlay the director speaks to; null without one.
  virtual TutorialPanelExecutor* Overlay() const;
  void Disposeable(bool disposing) override;

 private:
  MainUIExecutor* Hud() const;
  void SaveFlags() const;
  void Guide(TutMode mode) const;
  // Sets the mode's flag, saves, and reports the guide event when asked.
  void MarkDone(TutMode mode, bool guide);
  bool ModeOrStep(TutMode mode, int32_t step) const;
  // The step guard: the overlay ignores the message while another mode runs.
  void StepIs(int32_t step, const sys::Args& next);
  void FeatureBuildPanelStep(BuildPanelStep step, Rect rect);
  engine::Task<void> ResidentVisitorFollowUp();
  void ShowOverlay(const sys::Args& args);
  void NextStep(const sys::Args& args);
  void SetParas(const sys::Args& args);
  TutorialData* Flags() const;
  void OnComplete(TutMode mode);
  engine::Task<void> HandleOldUserDataAsync();
  engine::Task<void> DelayedSteps(int32_t delayMs, sys::Args paras, sys::Args next);

  TutMode _tutMode = TutMode::None;
  Rect _sailBtnRect, _missionBtnRect, _portBtnRect, _floor1BtnRect, _tutSpeedUpRect, _residentReplaceBtnRect,
      _employeeManagementBtnRect;
  engine::TaskHost tasks_;
  // Late timer callbacks find it gone with the director.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Marovia
