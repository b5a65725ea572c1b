/*
 * Replaces the tutorial director's triggers and step hooks with recorders, so code that calls them
 * can be tested without a tutorial playing. Most hooks just raise a counter or store their
 * argument whatever the mode; the skin shop offer and the second first-floor step first look at
 * the running mode. That mode comes from the recording overlay, which Overlay() hands to the base
 * class. Hooks that are not overridden keep the director's own behaviour. Nothing is reset between
 * calls, so a test that shares one spy over several cases has to compare against earlier values.
 */
#pragma once
// The tutorials as the tests see them: every trigger and step counted, with what it points at
// kept, and the skin panel the offers would answer with set by the test. The running mode and
// step are those a test sets on its recording overlay.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/doubles/RecordingTutorialOverlay.h"
#include "tutorial/TutorialManager.h"

namespace testsupport {

class TutorialManagerSpy : public Marovia::TutorialManager {
 public:
  using Rect = Marovia::TutorialManager::Rect;

  // The base class reaches the overlay through this call, so setting overlay->mode or
  // overlay->step changes what CurMode and CurStep answer. The spy keeps ownership.
  Marovia::TutorialPanelExecutor* Overlay() const override { return overlay.get(); }

  void ManualOperation() override { ++manualOperationStarts; }
  // manualSteps has one slot each for steps 2, 8 and 10, at indexes 0, 1 and 2; step 6 keeps its
  // view in takeFoodViews instead.
  void ManualOperation_Step2(Marovia::Visitor*) override { ++manualSteps[0]; }
  void ManualOperation_Step6(Marovia::ManualOperationView* view) override { takeFoodViews.push_back(view); }
  void ManualOperation_Step8(Marovia::Visitor*) override { ++manualSteps[1]; }
  void ManualOperation_Step10() override { ++manualSteps[2]; }
  // Handled while no tutorial runs and a skin panel is set.
  std::pair<bool, Vosk::UIExecutor*> SkinMergeShop(bool show) override {
    // A refusal is {false, nullptr}. When the offer is handled the panel comes back even if show
    // is false, so a caller can ask first without opening anything.
    if (CurMode() != MaroviaCommon::TutMode::None || !skinPanel) return {false, nullptr};
    if (show) skinPanel->Show({});
    return {true, skinPanel};
  }
  void GuestLottery() override { ++guestLotteryChecks; }
  void CheckPortInvest() override { ++portInvestChecks; }
  void CheckNewTutorial() override { ++newTutorialChecks; }
  void ResidentVisitor() override { ++residentVisitorChecks; }
  // Steps 3, 4, 5, 7 and 9 share one counter: it tells how many were reached, not which.
  void RecruitStep3(Rect) override { ++recruitSteps; }
  void RecruitStep4() override { ++recruitSteps; }
  void RecruitStep5(Rect) override { ++recruitSteps; }
  void RecruitStep7() override { ++recruitSteps; }
  void RecruitStep9(Rect) override { ++recruitSteps; }
  void RecruitEnd() override { ++recruitEnds; }
  // The four middle port steps share a counter in the same way; the end and the start have their
  // own.
  void SetPortStep3() override { ++portSteps; }
  void SetPortStep4(Rect) override { ++portSteps; }
  void SetPortStep5(Rect) override { ++portSteps; }
  void SetPortStep6() override { ++portSteps; }
  void SetPortEnd() override { ++portEnds; }
  void SetPort() override { ++setPortCalls; }
  void MissionRewardStep6() override { ++missionRewardSteps; }
  void FindGoods10() override { ++findGoodsSteps; }
  void MissionRewardStep3() override { ++missionRewardStep3s; }
  // Counted where the step acts: the first-floor tutorial at step 1.
  void FirstFloorStep2() override {
    // A call at step 2, or while another tutorial runs, leaves the counter as it was.
    if (CurMode() == MaroviaCommon::TutMode::FirstFloor && CurStep() == 1) ++firstFloorSteps;
  }
  void RecruitEmployeeStep3() override { ++recruitEmployeeSteps[0]; }
  void RecruitEmployeeStep4(Rect rect) override {
    ++recruitEmployeeSteps[1];
    recruitEmployeeRect = rect;
  }
  void RecruitEmployeeStep5() override { ++recruitEmployeeSteps[2]; }
  void RecruitEmployeeStep6(Rect rect) override {
    ++recruitEmployeeSteps[3];
    recruitEmployeeRect = rect;
  }
  // The action is kept and not run. The test calls recruitEmployeeClose itself to play the
  // closing; a later call replaces the stored action.
  void RecruitEmployeeStep7(std::function<void()> closeAction) override {
    ++recruitEmployeeSteps[4];
    recruitEmployeeClose = std::move(closeAction);
  }
  void StartBuildingMerge(Marovia::Building* building) override { buildingMergeStarts.push_back(building); }
  // The step is used directly as an index into buildPanelSteps, so it must lie below
  // BuildPanelSteps.
  void BuildPanelStepReached(BuildPanelStep step, Rect rect) override {
    ++buildPanelSteps[step];
    // An empty rect does not wipe the one stored before, so the field holds the last real target.
    if (rect) buildPanelStepRect = rect;
  }
  void HandleOldUserData() override { ++oldUserDataRepairs; }
  // Filled by position from StartTutorial, so the order here must stay that of its parameters.
  struct HudAnchors {
    Rect sailBtn, mission, portBtn, floor1Btn, speedUp, residentReplaceBtn, employeeManagementBtn;
  };
  void StartTutorial(Rect sailBtnRect, Rect missionRect, Rect portBtnRect, Rect floor1BtnRect, Rect tutSpeedUpRect,
                     Rect residentReplaceBtnRect, Rect employeeManagementBtnRect) override {
    anchors = {sailBtnRect,    missionRect,           portBtnRect,
               floor1BtnRect,  tutSpeedUpRect,        residentReplaceBtnRect,
               employeeManagementBtnRect};
    ++tutorialStarts;
  }
  void StartPortInvest(Rect rect) override {
    portInvestRect = rect;
    ++portInvestStarts;
  }
  // The step is the name of the hook called. Port and resident visitor hooks share the list, so
  // their relative order shows.
  struct GuideStep {
    std::string step;
    Rect target;
  };
  void PortInvest3(Rect itemBtn) override { guideSteps.push_back({"PortInvest3", itemBtn}); }
  void PortInvest4(Rect investBtn) override { guideSteps.push_back({"PortInvest4", investBtn}); }
  void PortInvest5(Rect investBtn) override { guideSteps.push_back({"PortInvest5", investBtn}); }
  void PortInvest7(Rect button) override { guideSteps.push_back({"PortInvest7", button}); }
  void PortInvest9() override { guideSteps.push_back({"PortInvest9", {}}); }
  void ResidentVisitor4(Rect target) override { guideSteps.push_back({"ResidentVisitor4", target}); }
  void ResidentVisitor5(Rect target) override { guideSteps.push_back({"ResidentVisitor5", target}); }
  void StartEndlessGift(Rect) override { ++endlessGiftStarts; }
  void ClearAreaStep() override { ++clearAreaSteps; }
  // The answer is false on every call, so callers take the path where this tutorial did not start.
  bool RecruitEmployee() override {
    ++recruitEmployeeAsks;
    return false;
  }
  bool DIY() override {
    ++diySteps;
    return false;
  }

  // Created along with the spy, so the mode can be read at once. Its followShows is off by
  // default: the mode changes only when the test sets it.
  std::shared_ptr<RecordingTutorialOverlay> overlay = std::make_shared<RecordingTutorialOverlay>();
  // Not owned: the test keeps the panel alive as long as the spy may show it.
  Vosk::UIExecutor* skinPanel = nullptr;
  int32_t manualOperationStarts = 0;
  int32_t manualSteps[3] = {0, 0, 0};
  std::vector<Marovia::ManualOperationView*> takeFoodViews;
  int32_t guestLotteryChecks = 0, portInvestChecks = 0, newTutorialChecks = 0, residentVisitorChecks = 0;
  int32_t recruitSteps = 0, recruitEnds = 0;
  int32_t portSteps = 0, portEnds = 0, setPortCalls = 0;
  int32_t missionRewardSteps = 0, findGoodsSteps = 0, missionRewardStep3s = 0;
  int32_t firstFloorSteps = 0;
  // Indexes 0 to 4 stand for steps 3 to 7, so step 5 is counted at index 2.
  int32_t recruitEmployeeSteps[5] = {0, 0, 0, 0, 0};
  Rect recruitEmployeeRect;
  std::function<void()> recruitEmployeeClose;
  std::vector<Marovia::Building*> buildingMergeStarts;
  int32_t buildPanelSteps[BuildPanelSteps] = {};
  Rect buildPanelStepRect;
  int32_t oldUserDataRepairs = 0;
  HudAnchors anchors;
  int32_t tutorialStarts = 0;
  Rect portInvestRect;
  int32_t portInvestStarts = 0;
  std::vector<GuideStep> guideSteps;
  int32_t endlessGiftStarts = 0;
  int32_t clearAreaSteps = 0, recruitEmployeeAsks = 0, diySteps = 0;
};

// The spy a fixture registered as the scope's TutorialManager.
inline TutorialManagerSpy& Spied(Marovia::TutorialManager& registered) { return dynamic_cast<TutorialManagerSpy&>(registered); }
inline TutorialManagerSpy* Spied(Marovia::TutorialManager* registered) { return &Spied(*registered); }

}  // namespace testsupport
