#include "tutorial/TutorialManager.h"

#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "game/skin/MaroviaSkinManager.h"
#include "store/offers/GiftManager.h"

namespace Marovia {

bool TutorialManager::CanSkip(MaroviaCommon::TutMode mode) const {
  using MaroviaCommon::TutMode;
  switch (mode) {
    case TutMode::DIY:
    case TutMode::Setport:
    case TutMode::ClearArea:
    case TutMode::RecruitEmployee:
    case TutMode::ResidentVisitor:
    case TutMode::PortInvest:
    case TutMode::FindGoods:
    case TutMode::ActivityMerge:
    case TutMode::EndlessGift:
    case TutMode::GuestLottery: return true;
    default: return false;
  }
}

TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

bool TutorialManager::Runs(Vosk::ILifeScope* scope) { return Runs(Vosk::Service<TutorialManager>(scope)); }

void TutorialManager::ManualOperation() {}
void TutorialManager::ManualOperation_Step2(Visitor*) {}
void TutorialManager::ManualOperation_Step6(ManualOperationView*) {}
void TutorialManager::ManualOperation_Step8(Visitor*) {}
void TutorialManager::ManualOperation_Step10() {}
std::pair<bool, Vosk::UIExecutor*> TutorialManager::SkinMergeShop(bool show) {
  using S = MaroviaCommon::MaroviaSkinType;
  if (CurMode != MaroviaCommon::TutMode::None) return {false, nullptr};
  auto* skins = ThisScope() ? ThisScope()->Get<MaroviaSkinManager>(false) : nullptr;
  if (!skins || (skins->IsOwn(S::Hallowmas) && skins->IsOwn(S::Frog) && skins->IsOwn(S::Xmas) && skins->IsOwn(S::BreakIce)))
    return {false, nullptr};
  GiftManager& gifts = GiftManager::I();
  gifts.InitGiftActivity();
  return {true, gifts.ShowSkinShopPanel(show)};
}
void TutorialManager::GuestLottery() {}
void TutorialManager::CheckPortInvest() {}
void TutorialManager::CheckNewTutorial() {}
void TutorialManager::ResidentVisitor() {}
void TutorialManager::RecruitStep3(Rect) {}
void TutorialManager::RecruitStep4() {}
void TutorialManager::RecruitStep5(Rect) {}
void TutorialManager::RecruitStep7() {}
void TutorialManager::RecruitStep8(const std::function<void()>& action) {
  if (CurMode == MaroviaCommon::TutMode::Recruit && CurStep == 7 && action) action();
}
void TutorialManager::RecruitStep9(Rect) {}
void TutorialManager::RecruitEnd() {}
void TutorialManager::SetPortStep3() {}
void TutorialManager::SetPortStep4(Rect) {}
void TutorialManager::SetPortStep5(Rect) {}
void TutorialManager::SetPortStep6() {}
void TutorialManager::SetPortEnd() {}
void TutorialManager::SetPort() {}
void TutorialManager::Rate() {}
void TutorialManager::MissionRewardStep6() {}
void TutorialManager::FindGoods10() {}
void TutorialManager::MissionRewardStep3() {}
void TutorialManager::FirstFloorStep2() {}
void TutorialManager::RecruitEmployeeStep3() {}
void TutorialManager::RecruitEmployeeStep4(Rect) {}
void TutorialManager::RecruitEmployeeStep5() {}
void TutorialManager::RecruitEmployeeStep6(Rect) {}
void TutorialManager::RecruitEmployeeStep7(std::function<void()>) {}
void TutorialManager::StartBuildingMerge(Building*) {}
void TutorialManager::ActivityMerge3(Rect, const std::string&) {}
void TutorialManager::ActivityMerge4(Rect) {}
void TutorialManager::ActivityMerge5() {}
void TutorialManager::ActivityMerge6(Rect) {}
void TutorialManager::ActivityMerge7() {}
void TutorialManager::ActivityMerge8(Rect) {}
void TutorialManager::ActivityMerge9(Rect) {}
void TutorialManager::ActivityMerge10() {}

void TutorialManager::BuildRestaurantStep6() {}
void TutorialManager::DIYStep5() {}
void TutorialManager::DIYStep6() {}
void TutorialManager::DIYStep8(Rect) {}
void TutorialManager::DIYStep9(Rect) {}
void TutorialManager::DIYEnd() {}
void TutorialManager::ClearAreaStep4() {}
void TutorialManager::StartActivityOpenGrid(Rect) {}
void TutorialManager::ActivityOpenGrid2(Rect) {}
void TutorialManager::ActivityOpenGrid3() {}
void TutorialManager::ActivityOpenGrid4(Rect) {}
void TutorialManager::ActivityOpenGrid5(Rect) {}
void TutorialManager::ActivityOpenGrid6(Rect) {}
void TutorialManager::ActivityOpenGrid7() {}
void TutorialManager::StartActivityPuzzleMatch(Rect) {}
void TutorialManager::ActivityPuzzleMatch2() {}
void TutorialManager::ActivityPuzzleMatch3(Rect, Rect) {}
void TutorialManager::ActivityPuzzleMatch4(Rect, Rect) {}
void TutorialManager::ActivityPuzzleMatch5(Rect, Rect) {}
void TutorialManager::ActivityPuzzleMatch6() {}
void TutorialManager::ActivityPuzzleMatch7(Rect) {}
void TutorialManager::ActivityPuzzleMatch8(Rect) {}
void TutorialManager::ActivityPuzzleMatch9() {}
void TutorialManager::Leaderboard(engine::Ref<engine::Component>, engine::Ref<engine::Transform>, Rect, BigNum, Rect,
                                  Rect, std::function<void()>) {}
void TutorialManager::HideActivityTutorialText() {}

void TutorialManager::BuildPanelStepReached(BuildPanelStep, Rect) {}
void TutorialManager::HandleOldUserData() {}
void TutorialManager::StartTutorial(Rect, Rect, Rect, Rect, Rect, Rect, Rect) {}
void TutorialManager::StartPortInvest(Rect) {}
void TutorialManager::PortInvest3(Rect) {}
void TutorialManager::PortInvest4(Rect) {}
void TutorialManager::PortInvest5(Rect) {}
void TutorialManager::PortInvest7(Rect) {}
void TutorialManager::PortInvest9() {}
void TutorialManager::ResidentVisitor4(Rect) {}
void TutorialManager::ResidentVisitor5(Rect) {}
void TutorialManager::StartEndlessGift(Rect) {}
void TutorialManager::ClearAreaStep() {}
bool TutorialManager::RecruitEmployee() { return false; }
bool TutorialManager::DIY() { return false; }

}  // namespace Marovia
