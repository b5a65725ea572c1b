#pragma once
// What the game asks of the tutorial director and reports to it: whether a tutorial runs, its
// mode and step, and the moments a step waits for. The world and the screens reach the director
// through this, so they never include the feature; the director implements it.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Vosk {
class ILifeScope;
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

class Building;
class ManualOperationView;
class Visitor;

class ITutorialGuide {
 public:
  using Rect = engine::Ref<engine::RectTransform>;
  using TutMode = MaroviaCommon::TutMode;

  static constexpr const char* PauseId_TutorialManager = "PauseId_TutorialManager";
  // The tutorial restaurant.
  static constexpr int32_t RestaurantBId = 102001;

  virtual ~ITutorialGuide() = default;

  // The director registered in `scope` (with findInParent, else in its nearest parent that has
  // one); null without a scope or a director.
  static ITutorialGuide* In(Vosk::ILifeScope* scope, bool findInParent = false);
  // A tutorial runs: `tutorial` is there and in a mode other than None.
  static bool Runs(const ITutorialGuide* tutorial) { return tutorial && tutorial->CurMode() != TutMode::None; }
  // A tutorial runs in `scope`: its own director (none without a scope) runs one.
  static bool Runs(Vosk::ILifeScope* scope) { return Runs(In(scope)); }

  // The running tutorial mode; None while none runs.
  virtual TutMode CurMode() const = 0;
  // The overlay's step; 0 without an overlay.
  virtual int32_t CurStep() const = 0;
  bool IsManualOperationMode() const { return CurMode() == TutMode::ManualOperation; }

  // Triggers; each returns without effect when its condition fails.
  virtual void BuildRestaurant() = 0;
  virtual void MissionReward() = 0;
  virtual void ManualOperation() = 0;
  virtual void GuestLottery() = 0;
  virtual void CheckPortInvest() = 0;
  virtual void CheckNewTutorial() = 0;
  virtual void ResidentVisitor() = 0;
  virtual void SetPort() = 0;
  virtual void Rate() = 0;
  virtual void ClearAreaStep() = 0;
  virtual bool RecruitEmployee() = 0;
  virtual bool DIY() = 0;
  virtual void HandleOldUserData() = 0;
  virtual void StartTutorial(Rect sailBtnRect, Rect missionRect, Rect portBtnRect, Rect floor1BtnRect,
                             Rect tutSpeedUpRect, Rect residentReplaceBtnRect, Rect employeeManagementBtnRect) = 0;
  virtual void StartPortInvest(Rect rect) = 0;
  virtual void StartEndlessGift(Rect rect) = 0;
  virtual void StartBuildingMerge(Building* building) = 0;
  // (handled, the skin-merge executor or null).
  virtual std::pair<bool, Vosk::UIExecutor*> SkinMergeShop(bool show) = 0;

  // Steps the game reaches.
  virtual void ManualOperation_Step2(Visitor* visitor) = 0;
  virtual void ManualOperation_Step4(ManualOperationView* view) = 0;
  virtual void ManualOperation_Step6(ManualOperationView* view) = 0;
  virtual void ManualOperation_Step8(Visitor* visitor) = 0;
  virtual void ManualOperation_Step10() = 0;
  virtual void MissionRewardStep3() = 0;
  virtual void MissionRewardStep6() = 0;
  virtual void FindGoods10() = 0;
  virtual void FirstFloorStep2() = 0;
  virtual void RecruitStep3(Rect rect) = 0;
  virtual void RecruitStep4() = 0;
  virtual void RecruitStep5(Rect rect) = 0;
  virtual void RecruitStep7() = 0;
  virtual void RecruitStep8(const std::function<void()>& action) = 0;
  virtual void RecruitStep9(Rect rect) = 0;
  virtual void RecruitEnd() = 0;
  virtual void SetPortStep3() = 0;
  virtual void SetPortStep4(Rect rect) = 0;
  virtual void SetPortStep5(Rect rect) = 0;
  virtual void SetPortStep6() = 0;
  virtual void SetPortEnd() = 0;
  virtual void RecruitEmployeeStep3() = 0;
  virtual void RecruitEmployeeStep4(Rect rect) = 0;
  virtual void RecruitEmployeeStep5() = 0;
  virtual void RecruitEmployeeStep6(Rect rect) = 0;
  virtual void RecruitEmployeeStep7(std::function<void()> closeAction) = 0;
  virtual void BuildRestaurantStep6() = 0;
  virtual void DIYStep5() = 0;
  virtual void DIYStep6() = 0;
  virtual void DIYStep8(Rect item) = 0;
  virtual void DIYStep9(Rect buyBtn) = 0;
  virtual void DIYEnd() = 0;
  virtual void ClearAreaStep4() = 0;
  virtual void PortInvest3(Rect itemBtn) = 0;
  virtual void PortInvest4(Rect investBtn) = 0;
  virtual void PortInvest5(Rect investBtn) = 0;
  virtual void PortInvest7(Rect button) = 0;
  virtual void PortInvest9() = 0;
  virtual void ResidentVisitor4(Rect target) = 0;
  virtual void ResidentVisitor5(Rect target) = 0;

  // Steps the building panel reaches: the build button shown and paid during the restaurant
  // tutorial, the decoration tutorial's button, way back and close, and the resident tutorial's
  // focus and close.
  enum BuildPanelStep { BuildRestaurant4, BuildRestaurant5, DIY4, DIY10, DIY11, Resident3, Resident6, Resident7, BuildPanelSteps };
  virtual void BuildPanelStepReached(BuildPanelStep step, Rect rect) = 0;
  void BuildRestaurantStep4(Rect rect) { BuildPanelStepReached(BuildRestaurant4, rect); }
  void BuildRestaurantStep5() { BuildPanelStepReached(BuildRestaurant5, Rect()); }
  void DIYStep4(Rect rect) { BuildPanelStepReached(DIY4, rect); }
  void DIYStep10(Rect rect) { BuildPanelStepReached(DIY10, rect); }
  void DIYStep11() { BuildPanelStepReached(DIY11, Rect()); }
  void ResidentVisitor3() { BuildPanelStepReached(Resident3, Rect()); }
  void ResidentVisitor6(Rect rect) { BuildPanelStepReached(Resident6, rect); }
  void ResidentVisitor7() { BuildPanelStepReached(Resident7, Rect()); }
};

}  // namespace Marovia
