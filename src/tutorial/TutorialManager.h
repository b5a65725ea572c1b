#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/bignum/BigNum.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

#include "common/enums/GameEnums.h"
#include "framework/scope/PendingExecutor.h"
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class Building;
class ManualOperationView;

using Vosk::PendingExecutor;
class Visitor;

// Tutorials.
class TutorialManager : public PendingExecutor {
  SYS_TYPE(TutorialManager, "Marovia.TutorialManager", PendingExecutor)
 public:
  TutorialManager();
  ~TutorialManager() override;
  // The running tutorial mode; None while no tutorial runs.
  MaroviaCommon::TutMode CurMode = MaroviaCommon::TutMode::None;
  bool IsManualOperationMode() const { return CurMode == MaroviaCommon::TutMode::ManualOperation; }
  // Starts the manual-operation tutorial (the first recruit aboard); counted until it exists.
  void ManualOperation() { ++manualOperationStarts; }
  int32_t manualOperationStarts = 0;
  // The manual-operation tutorial's steps at an order bubble, a pay bubble and after a manual
  // payment; counted until the tutorial exists.
  void ManualOperation_Step2(Visitor*) { ++manualSteps[0]; }
  void ManualOperation_Step8(Visitor*) { ++manualSteps[1]; }
  void ManualOperation_Step10() { ++manualSteps[2]; }
  int32_t manualSteps[3] = {0, 0, 0};
  // Each take-food view placed while the manual-operation tutorial runs; kept until the tutorial
  // exists.
  void ManualOperation_Step6(ManualOperationView* view) { takeFoodViews.push_back(view); }
  std::vector<ManualOperationView*> takeFoodViews;
  // Asks for the skin panel (opening it only with `show`): (handled, its executor or null).
  std::pair<bool, Vosk::UIExecutor*> SkinMergeShop(bool show);
  // The tutorials the pop-up queue checks when it ends; counted until the tutorials exist.
  void GuestLottery() { ++guestLotteryChecks; }
  void CheckPortInvest() { ++portInvestChecks; }
  // The triggers of the tutorials that start after a departure; counted until they exist.
  void CheckNewTutorial() { ++newTutorialChecks; }
  int32_t newTutorialChecks = 0;
  int32_t guestLotteryChecks = 0;
  int32_t portInvestChecks = 0;
  // A first small guest room is complete: checks and starts the resident-visitor tutorial;
  // counted until the tutorials exist.
  void ResidentVisitor() { ++residentVisitorChecks; }
  int32_t residentVisitorChecks = 0;
  // Steps the HUD reaches: the port panel opened from the voyage view, and the deck-1 button
  // (which acts only in the first-floor tutorial at step 1); counted until the tutorials exist.
  void SetPortStep3() { ++portSteps; }
  // The recruit tutorial's steps on the recruiting panel; counted until the tutorial exists,
  // except the explanation step, which runs its action at mode Recruit, step 7.
  void RecruitStep3(engine::Ref<engine::RectTransform>) { ++recruitSteps; }
  void RecruitStep4() { ++recruitSteps; }
  void RecruitStep5(engine::Ref<engine::RectTransform>) { ++recruitSteps; }
  void RecruitStep7() { ++recruitSteps; }
  void RecruitStep8(const std::function<void()>& action) {
    if (CurMode == MaroviaCommon::TutMode::Recruit && CurStep == 7 && action) action();
  }
  void RecruitStep9(engine::Ref<engine::RectTransform>) { ++recruitSteps; }
  void RecruitEnd() { ++recruitEnds; }
  int32_t recruitSteps = 0;
  int32_t recruitEnds = 0;
  // The port tutorial's steps on the destination map and its end; counted until the tutorial
  // exists.
  void SetPortStep4(engine::Ref<engine::RectTransform>) { ++portSteps; }
  void SetPortStep5(engine::Ref<engine::RectTransform>) { ++portSteps; }
  void SetPortStep6() { ++portSteps; }
  void SetPortEnd() { ++portEnds; }
  int32_t portEnds = 0;
  // The port tutorial's step after a settlement; counted until the tutorial exists.
  void SetPort() { ++setPortCalls; }
  int32_t setPortCalls = 0;
  // The rating trigger after a settlement; it does nothing.
  void Rate() {}
  // The reward pop-up closed: the mission-reward tutorial's last step (mode MissionReward at step
  // 5), and the lost-goods tutorial's step 10; counted until the tutorials exist.
  void MissionRewardStep6() { ++missionRewardSteps; }
  void FindGoods10() { ++findGoodsSteps; }
  // The missions panel opened from the HUD; counted until the tutorials exist.
  void MissionRewardStep3() { ++missionRewardStep3s; }
  int32_t missionRewardStep3s = 0;
  int32_t missionRewardSteps = 0, findGoodsSteps = 0;
  void FirstFloorStep2() {
    if (CurMode == MaroviaCommon::TutMode::FirstFloor && CurStep == 1) ++firstFloorSteps;
  }
  int32_t portSteps = 0;
  int32_t firstFloorSteps = 0;
  // The skin panel the offers answer with (none until the offers exist).
  Vosk::UIExecutor* skinPanel = nullptr;
  // Steps of the staff-hiring tutorial: the staff overview opened, its hire button, the jump to
  // the building panel, the staff panel's action button, and the close action after a hire.
  // Counted (the rectangle and action kept) until the tutorial exists.
  void RecruitEmployeeStep3() { ++recruitEmployeeSteps[0]; }
  void RecruitEmployeeStep4(engine::Ref<engine::RectTransform> rect) {
    ++recruitEmployeeSteps[1];
    recruitEmployeeRect = rect;
  }
  void RecruitEmployeeStep5() { ++recruitEmployeeSteps[2]; }
  void RecruitEmployeeStep6(engine::Ref<engine::RectTransform> rect) {
    ++recruitEmployeeSteps[3];
    recruitEmployeeRect = rect;
  }
  void RecruitEmployeeStep7(std::function<void()> closeAction) {
    ++recruitEmployeeSteps[4];
    recruitEmployeeClose = std::move(closeAction);
  }
  int32_t recruitEmployeeSteps[5] = {0, 0, 0, 0, 0};
  engine::Ref<engine::RectTransform> recruitEmployeeRect;
  std::function<void()> recruitEmployeeClose;
  // The merge-board tutorial of a facility; the facilities asked for are kept until it exists.
  void StartBuildingMerge(Building* building) { buildingMergeStarts.push_back(building); }
  std::vector<Building*> buildingMergeStarts;
  // The step number of the running tutorial.
  int32_t CurStep = 0;

  // Steps of the activity tutorials, each pointing at a rectangle of the activity's panel. They
  // show nothing until the tutorials exist.
  using Rect = engine::Ref<engine::RectTransform>;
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

  // Steps the building panel reaches: the build button shown and paid during the restaurant
  // tutorial, the decoration tutorial's button, way back and close, and the resident tutorial's
  // focus and close. Counted (the last rectangle kept) until the tutorials exist.
  enum BuildPanelStep { BuildRestaurant4, BuildRestaurant5, DIY4, DIY10, DIY11, Resident3, Resident6, Resident7, BuildPanelSteps };
  void BuildRestaurantStep4(Rect rect) { BuildPanelStepReached(BuildRestaurant4, rect); }
  void BuildRestaurantStep5() { BuildPanelStepReached(BuildRestaurant5, Rect()); }
  void DIYStep4(Rect rect) { BuildPanelStepReached(DIY4, rect); }
  // Steps of the build-restaurant, decoration and clear-area tutorials reached by the building
  // panel, the timer pass and the lock areas.
  virtual void BuildRestaurantStep6();
  virtual void DIYStep5();
  virtual void DIYStep6();
  virtual void DIYStep8(Rect item);
  virtual void DIYStep9(Rect buyBtn);
  virtual void DIYEnd();
  virtual void ClearAreaStep4();
  void DIYStep10(Rect rect) { BuildPanelStepReached(DIY10, rect); }
  void DIYStep11() { BuildPanelStepReached(DIY11, Rect()); }
  void ResidentVisitor3() { BuildPanelStepReached(Resident3, Rect()); }
  void ResidentVisitor6(Rect rect) { BuildPanelStepReached(Resident6, rect); }
  void ResidentVisitor7() { BuildPanelStepReached(Resident7, Rect()); }
  int32_t buildPanelSteps[BuildPanelSteps] = {};
  Rect buildPanelStepRect;
  void BuildPanelStepReached(BuildPanelStep step, Rect rect) {
    ++buildPanelSteps[step];
    if (rect) buildPanelStepRect = rect;
  }

  // Repairs the tutorial flags of old saves; counted until the tutorials exist.
  virtual void HandleOldUserData() { ++oldUserDataRepairs; }
  int32_t oldUserDataRepairs = 0;
  // The tutorial director's HUD anchors, in the director's order; kept until the director exists.
  struct HudAnchors {
    Rect sailBtn, mission, portBtn, floor1Btn, speedUp, residentReplaceBtn, employeeManagementBtn;
  };
  virtual void StartTutorial(Rect sailBtnRect, Rect missionRect, Rect portBtnRect, Rect floor1BtnRect,
                             Rect tutSpeedUpRect, Rect residentReplaceBtnRect, Rect employeeManagementBtnRect);
  HudAnchors anchors;
  int32_t tutorialStarts = 0;
  // The port-investment guide on the HUD's button; the button is kept until the guide exists.
  virtual void StartPortInvest(Rect rect) {
    portInvestRect = rect;
    ++portInvestStarts;
  }
  Rect portInvestRect;
  int32_t portInvestStarts = 0;
  // Steps of the port-investment guide (a port card, the port screen's invest button, the first
  // option's invest button, the port screen's back button after investing, leaving the port) and
  // of the resident guide (the resident panel's first candidate, the button that moves the choice
  // in). Each step is kept with what it points at until the guides exist.
  struct GuideStep {
    std::string step;
    Rect target;
  };
  virtual void PortInvest3(Rect itemBtn) { guideSteps.push_back({"PortInvest3", itemBtn}); }
  virtual void PortInvest4(Rect investBtn) { guideSteps.push_back({"PortInvest4", investBtn}); }
  virtual void PortInvest5(Rect investBtn) { guideSteps.push_back({"PortInvest5", investBtn}); }
  virtual void PortInvest7(Rect button) { guideSteps.push_back({"PortInvest7", button}); }
  virtual void PortInvest9() { guideSteps.push_back({"PortInvest9", {}}); }
  virtual void ResidentVisitor4(Rect target) { guideSteps.push_back({"ResidentVisitor4", target}); }
  virtual void ResidentVisitor5(Rect target) { guideSteps.push_back({"ResidentVisitor5", target}); }
  std::vector<GuideStep> guideSteps;
  // The endless-offer guide on the gift bar; counted until the guide exists.
  virtual void StartEndlessGift(Rect) { ++endlessGiftStarts; }
  int32_t endlessGiftStarts = 0;
  // Triggers run after a level-up; the last two answer whether they started their tutorial.
  // Counted until the tutorials exist.
  virtual void ClearAreaStep() { ++clearAreaSteps; }
  virtual bool RecruitEmployee() {
    ++recruitEmployeeAsks;
    return false;
  }
  virtual bool DIY() {
    ++diySteps;
    return false;
  }
  int32_t clearAreaSteps = 0, recruitEmployeeAsks = 0, diySteps = 0;
};

}  // namespace Marovia
