#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialModes.h"

#include "framework/scope/ILifeScope.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/ScopeService.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "game/skin/MaroviaSkinManager.h"
#include "store/offers/GiftManager.h"

namespace Marovia {

bool TutorialManager::CanSkip(MaroviaCommon::TutMode mode) const { return TutorialModeOf(mode).skippable; }

bool TutorialManager::Runs(Vosk::ILifeScope* scope) { return Runs(Vosk::Service<TutorialManager>(scope)); }

std::pair<bool, Vosk::UIExecutor*> TutorialManager::SkinMergeShop(bool show) {
  using S = MaroviaCommon::MaroviaSkinType;
  if (CurMode() != MaroviaCommon::TutMode::None) return {false, nullptr};
  auto* skins = ThisScope() ? ThisScope()->Get<MaroviaSkinManager>(false) : nullptr;
  if (!skins || (skins->IsOwn(S::Hallowmas) && skins->IsOwn(S::Frog) && skins->IsOwn(S::Xmas) && skins->IsOwn(S::BreakIce)))
    return {false, nullptr};
  GiftManager& gifts = GiftManager::I();
  gifts.InitGiftActivity();
  return {true, gifts.ShowSkinShopPanel(show)};
}
// The ship-feature and activity tutorials do not open yet.
void TutorialManager::GuestLottery() {}
void TutorialManager::GuestLotteryStep3() {}
void TutorialManager::GuestLotteryStep4(Rect) {}
void TutorialManager::GuestLotteryStep5(Rect) {}
void TutorialManager::GuestLotteryEnd() {}
void TutorialManager::SetPort() {}
void TutorialManager::SecondSail() {}
void TutorialManager::CheckPortInvest() {}
void TutorialManager::CheckNewTutorial() {}
void TutorialManager::ResidentVisitor() {}
void TutorialManager::SetPortStep3() {}
void TutorialManager::SetPortStep4(Rect) {}
void TutorialManager::SetPortStep5(Rect) {}
void TutorialManager::SetPortStep6() {}
void TutorialManager::SetPortEnd() {}
void TutorialManager::Rate() {}
void TutorialManager::FindGoods10() {}
void TutorialManager::FindGoods3() {}
void TutorialManager::FindGoods4(Rect) {}
void TutorialManager::FindGoods5(Rect) {}
void TutorialManager::FindGoods6() {}
void TutorialManager::StartFindGoods(Rect) {}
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

void TutorialManager::DIYStep5() {}
void TutorialManager::DIYStep6() {}
void TutorialManager::DIYStep8(Rect) {}
void TutorialManager::DIYStep9(Rect) {}
void TutorialManager::DIYEnd() {}
void TutorialManager::ClearAreaStep4() {}
// The grid dig's tutorial shows no steps yet; its start still counts it as run for the round.
void TutorialManager::StartActivityOpenGrid(Rect) {
  TutorialData* flags = Flags();
  if (!flags || flags->ActivityOpenGrid || CurMode() != MaroviaCommon::TutMode::None) return;
  flags->ActivityOpenGrid = true;
  if (auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope())) save->SaveTutorialData();
}
void TutorialManager::ActivityOpenGrid2(Rect) {}
void TutorialManager::ActivityOpenGrid3() {}
void TutorialManager::ActivityOpenGrid4(Rect) {}
void TutorialManager::ActivityOpenGrid5(Rect) {}
void TutorialManager::ActivityOpenGrid6(Rect) {}
void TutorialManager::ActivityOpenGrid7() {}
// The bottle sort's steps do not open yet; its start marks the tutorial as run for this round.
void TutorialManager::StartActivityPuzzleMatch(Rect) {
  TutorialData* flags = Flags();
  if (!flags || flags->ActivityPuzzleMatch) return;
  flags->ActivityPuzzleMatch = true;
  if (auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope())) save->SaveTutorialData();
}
void TutorialManager::ActivityPuzzleMatch2() {}
void TutorialManager::ActivityPuzzleMatch3(Rect, Rect) {}
void TutorialManager::ActivityPuzzleMatch4(Rect, Rect) {}
void TutorialManager::ActivityPuzzleMatch5(Rect, Rect) {}
void TutorialManager::ActivityPuzzleMatch6() {}
void TutorialManager::ActivityPuzzleMatch7(Rect) {}
void TutorialManager::ActivityPuzzleMatch8(Rect) {}
void TutorialManager::ActivityPuzzleMatch9() {}
// The race tutorial's steps are not built yet: the race screen gets its presenter back at once.
void TutorialManager::Leaderboard(engine::Ref<engine::Component>, engine::Ref<engine::Transform>, Rect, BigNum, Rect,
                                  Rect, std::function<void()> onComplete) {
  if (onComplete) onComplete();
}

void TutorialManager::StartPortInvest(Rect) {}
void TutorialManager::PortInvest3(Rect) {}
void TutorialManager::PortInvest4(Rect) {}
void TutorialManager::PortInvest5(Rect) {}
void TutorialManager::PortInvest7(Rect) {}
void TutorialManager::PortInvest9() {}
void TutorialManager::ResidentVisitor4(Rect) {}
void TutorialManager::ResidentVisitor5(Rect) {}
void TutorialManager::StartEndlessGift(Rect) {}
void TutorialManager::EndlessGift3() {}
void TutorialManager::EndlessGift4(Rect) {}
void TutorialManager::EndEndlessGiftTuto() {}
void TutorialManager::ClearAreaStep() {}
bool TutorialManager::RecruitEmployee() { return false; }
bool TutorialManager::DIY() { return false; }

}  // namespace Marovia
