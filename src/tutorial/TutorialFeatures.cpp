// The ship feature tutorials: decoration, the second departure, setting a port, clearing the
// guest area, hiring the waiter, housing a resident, the lottery, the skin shop, port investment,
// lost goods and the endless gift. Each trigger tests its conditions in order and returns without
// effect when one fails; each hook moves the overlay on only under its guard.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/bignum/BigNum.h"
#include "common/i18n/I18n.h"
#include "data/assets/AssetDeliveryType.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/GuestRoom.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "online/track/TrackManager.h"
#include "progression/missions/MissionManager.h"
#include "runtime/core/BoxRead.h"
#include "store/shop/SkinShopExecutor.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialModes.h"
#include "tutorial/TutorialPanelExecutor.h"
#include "tutorial/TutorialPanelMsg.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/deck/LockAreaView.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/EmptyUIExecutor.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

using MaroviaCommon::TutMode;
namespace mc = MaroviaCommon;

namespace {

// Ids looked up in the game's tables: DIY needs the first mission complete and RecruitEmployee the
// second, ClearAreaStep unlocks the area, and RecruitEmployee hires the employee.
constexpr int32_t kTutorialFeatureDiyMission = 900017;
constexpr int32_t kTutorialFeatureEmployeeMission = 900003;
constexpr int32_t kTutorialFeatureGuestArea = 200002;
constexpr int32_t kTutorialFeatureWaiter = 300002;

}  // namespace

MainUIExecutor* TutorialManager::Hud() const { return Vosk::Service<MainUIExecutor>(ThisScope()); }

// Without a save record nothing is written.
void TutorialManager::SaveFlags() const {
  if (auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope())) save->SaveTutorialData();
}

void TutorialManager::Guide(TutMode mode) const {
  if (auto* track = Vosk::Service<TrackManager>(ThisScope())) track->Guide(mode);
}

// Closes a tutorial without playing it, for players who have already done what it teaches or
// cannot be shown it. A mode for which TutorialFlag returns null sets nothing, but the save and
// the optional tracking still happen.
void TutorialManager::MarkDone(TutMode mode, bool guide) {
  TutorialData* flags = Flags();
  if (!flags) return;
  if (bool* flag = TutorialFlag(*flags, mode)) *flag = true;
  SaveFlags();
  if (guide) Guide(mode);
}

// The order sets the priority. ResidentVisitor takes the mode at once when it starts, so the two
// calls after it see a running tutorial and return.
void TutorialManager::CheckNewTutorial() {
  ResidentVisitor();
  RecruitEmployee();
  ClearAreaStep();
}

// After a settlement; no effect.
void TutorialManager::Rate() {}

// Returns true only when the tutorial has taken the mode. The overlay itself opens later, when the
// camera reaches the restaurant, so true does not mean that it is already on screen.
bool TutorialManager::DIY() {
  TutorialData* flags = Flags();
  auto* missions = Vosk::Service<MissionManager>(ThisScope());
  auto* assets = Vosk::Service<AssetsManager>(ThisScope());
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope());
  if (!flags || flags->DIY || !missions || !missions->IsMissionComplete(kTutorialFeatureDiyMission)) return false;
  // The running mode is tested before anything is changed, so a refused call leaves no pause and
  // no blank panel behind.
  if (CurMode() != TutMode::None || !assets || !save) return false;
  const DIYItemInfo& floor = assets->GetDIYItemInfo(mc::BuildingType::Restaurant, "Floor");
  // A decoration without a second detail row has no price to reach: no tutorial.
  if (floor.Details.size() < 2 || save->GetCoin() < BigNum(floor.Details[1].Value)) return false;
  Building* restaurant = BuildingManager::I().GetBuilding(RestaurantBId, true);
  BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(RestaurantBId);
  if (!restaurant || !view) return false;
  // Set before the camera moves: the overlay knows nothing of this tutorial until the callback
  // runs, and without the mode another trigger could start in between.
  _tutMode = TutMode::DIY;
  NoteStateChange();
  MaroviaManager::I().ForcePause(PauseId_TutorialManager);
  auto* blank = Vosk::Service<EmptyUIExecutor>(ThisScope());
  if (blank) blank->Show({});
  TutorialManager* self = this;
  // The callback holds a raw pointer to the director, so it also carries a weak token of life_.
  // Once the token has expired the director is gone, and the callback must return before touching
  // self.
  std::weak_ptr<int> token = life_;
  // The blank panel stays up for the length of the camera move and comes down just before the
  // overlay opens. Other HUD panels are closed here, at the end of the move, so one opened in the
  // meantime goes too.
  view->Focus([self, token, blank] {
    if (token.expired()) return;
    if (blank) blank->Hide();
    Vosk::Send(self->Hud(), MainPanelMsg::HideAllOverlayPanel);
    self->ShowOverlay(sys::MakeArgs(TutMode::DIY, "Guide_text_53"));
  });
  return true;
}

// Tests only its own flag, not the running mode. SecondSail depends on that flag, so the second
// departure is not taught before this one is done.
void TutorialManager::SailSettle() {
  TutorialData* flags = Flags();
  if (!flags || flags->SailSettle) return;
  ShowOverlay(sys::MakeArgs(TutMode::SailSettle));
}

void TutorialManager::SecondSail() {
  TutorialData* flags = Flags();
  auto* sailing = Vosk::Service<SailingManager>(ThisScope());
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope());
  if (!flags || flags->SecondSail || !flags->SailSettle || !sailing || !sailing->IsAtPort()) return;
  // The count must be exactly 1: with 0 the first voyage is not finished, and with 2 the player
  // has already sailed again without help.
  if (!save || !save->SailingSaveData || save->SailingSaveData->CompleteSailCount != 1) return;
  ShowOverlay(sys::MakeArgs(TutMode::SecondSail, "Guide_text_8"));
}

// Needs a ship in port, at least three unlocked ports, at least two finished voyages and a
// solicitation that is not yet complete. Two ports or one voyage is too few.
void TutorialManager::SetPort() {
  TutorialData* flags = Flags();
  auto* sailing = Vosk::Service<SailingManager>(ThisScope());
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope());
  auto* recruiting = Vosk::Service<SolicitingManager>(ThisScope());
  if (!flags || !sailing || !sailing->IsAtPort() || flags->Setport) return;
  if (!save || !save->SailingSaveData || save->SailingSaveData->UnLockPortDic.Count() < 3) return;
  if (CurMode() != TutMode::None || !recruiting || recruiting->IsSolicitComplete()) return;
  if (save->SailingSaveData->CompleteSailCount < 2) return;
  auto* packs = ThisScope() ? ThisScope()->Get<RemoteAssetPackMgr>(true) : nullptr;
  // Without the downloaded port pack the tutorial is marked done instead of being put off, so it
  // will not appear later even if the pack arrives.
  if (!packs || !packs->IsDownload(AssetDeliveryType::Remote_Port)) {
    SetPortEnd();
    return;
  }
  Vosk::Send(Hud(), MainPanelMsg::HideAllOverlayPanel);
  Vosk::Send(Hud(), MainPanelMsg::ShowBeginSailHand, false);
  ShowOverlay(sys::MakeArgs(TutMode::Setport, "Guide_text_18", _portBtnRect));
}

// The hooks are named after the step they lead to: this one acts only while the overlay is at step
// 2, then asks for the next. SetPortStep3 to SetPortStep6 compare the step alone and name the mode
// in the arguments.
void TutorialManager::SetPortStep3() {
  if (CurStep() == 2) NextStep(sys::MakeArgs(TutMode::Setport));
}
void TutorialManager::SetPortStep4(Rect rect) {
  if (CurStep() == 3) NextStep(sys::MakeArgs(TutMode::Setport, rect));
}
void TutorialManager::SetPortStep5(Rect rect) {
  if (CurStep() == 4) NextStep(sys::MakeArgs(TutMode::Setport, rect));
}
void TutorialManager::SetPortStep6() {
  if (CurStep() == 5) NextStep(sys::MakeArgs(TutMode::Setport));
}
// Marks the tutorial done only when no mode is current, so a call made while the overlay still
// runs changes nothing. SetPort reaches it for a missing pack after making the same mode test.
void TutorialManager::SetPortEnd() {
  TutorialData* flags = Flags();
  if (!flags || CurMode() != TutMode::None || flags->Setport) return;
  MarkDone(TutMode::Setport, true);
}

// Starts once the player's level reaches the one in the area's unlocking row: with a row level of
// 8, level 7 returns and level 8 goes on. A missing or null row also returns.
void TutorialManager::ClearAreaStep() {
  TutorialData* flags = Flags();
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope());
  auto* assets = Vosk::Service<AssetsManager>(ThisScope());
  if (!flags || flags->ClearArea || CurMode() != TutMode::None) return;
  if (MaroviaManager::I().CurDiyMode() != DIYMode::None || !save || !assets) return;
  const auto* area = assets->General()._BuildingUnlockingInfos.Find(kTutorialFeatureGuestArea);
  if (!area || !*area || save->GetLv() < (*area)->Level) return;
  // A player who unlocked the area unaided has nothing to learn, so the flag is set and tracked
  // without pausing the game.
  if (save->IsAreaUnlock(kTutorialFeatureGuestArea)) {
    MarkDone(TutMode::ClearArea, true);
    return;
  }
  Vosk::Send(Hud(), MainPanelMsg::HideAllOverlayPanel);
  Vosk::Send(Hud(), MainPanelMsg::ShowBeginSailHand, false);
  // OnComplete resumes under this id when the ClearArea mode ends, so the two ids must stay the
  // same.
  MaroviaManager::I().Pause(PauseId_TutorialManager);
  auto* blank = Vosk::Service<EmptyUIExecutor>(ThisScope());
  if (blank) blank->Show({});
  TutorialManager* self = this;
  std::weak_ptr<int> token = life_;
  // Kept in a variable because it is used in two ways: handed to the decoration panel along with
  // the request to hide, or called directly when that panel is not there.
  std::function<void()> open = [self, token, blank] {
    if (token.expired()) return;
    if (blank) blank->Hide();
    Vosk::Send(self->Hud(), MainPanelMsg::HideAllOverlayPanel);
    self->ShowOverlay(sys::MakeArgs(TutMode::ClearArea, "Guide_text_36"));
  };
  auto* diy = Vosk::Service<DiyUIExecutor>(ThisScope());
  if (diy && diy->GetPanel()) {
    Vosk::Send(diy, DiyUIMsg::SetSailHideDiyPanel, open);
  } else {
    open();
  }
}

// Walks from the ship body to floor 1 and on to the area's view. A missing link returns without a
// step, and as nothing has changed by then, a later call can try again.
void TutorialManager::ClearAreaStep3() {
  TutorialData* flags = Flags();
  if (CurMode() != TutMode::ClearArea || CurStep() != 2 || !flags || flags->ClearArea) return;
  MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody();
  if (!body) return;
  const auto* floor = body->GetFloorDic().Find(1);
  MaroviaFloor* deck = floor ? floor->Get() : nullptr;
  const auto* found = deck ? deck->LockAreaViews.Find(kTutorialFeatureGuestArea) : nullptr;
  LockAreaView* view = found ? found->Get() : nullptr;
  if (!view) return;
  TutorialManager* self = this;
  std::weak_ptr<int> token = life_;
  // The view is held through a Ref and read again after the camera move. If it has gone by then,
  // the step still advances, with an empty transform in place of the button.
  engine::Ref<LockAreaView> area(view);
  view->Focus([self, token, area] {
    if (token.expired()) return;
    if (auto* blank = Vosk::Service<EmptyUIExecutor>(self->ThisScope())) blank->Hide();
    LockAreaView* v = area.Get();
    self->NextStep(sys::MakeArgs(TutMode::ClearArea, engine::Ref<engine::Transform>(v ? v->GetClearBtnIcon() : nullptr)));
  });
}

void TutorialManager::ClearAreaStep4() {
  if (CurMode() == TutMode::ClearArea && CurStep() == 3) NextStep(sys::MakeArgs(TutMode::ClearArea));
}

// Returns true only when the overlay was asked to open. A player who already has the waiter gets
// the flag marked and false, so the caller may go on to something else.
bool TutorialManager::RecruitEmployee() {
  TutorialData* flags = Flags();
  auto* missions = Vosk::Service<MissionManager>(ThisScope());
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope());
  auto* assets = Vosk::Service<AssetsManager>(ThisScope());
  if (!flags || flags->RecruitEmployee || !missions || !missions->IsMissionComplete(kTutorialFeatureEmployeeMission))
    return false;
  if (CurMode() != TutMode::None || !BuildingManager::I().GetBuilding(RestaurantBId, true) || !save || !assets) return false;
  std::shared_ptr<BuildingEmployeeSaveData> staff = save->LoadBuildingEmployeeData(RestaurantBId);
  if (staff && staff->IsUnlock(kTutorialFeatureWaiter)) {
    MarkDone(TutMode::RecruitEmployee, true);
    return false;
  }
  // A table without the waiter has nothing to hire: no tutorial, as for any failed condition.
  const EmployeeUpgradeConfig* upgrades = nullptr;
  try {
    upgrades = &assets->GetEmployeeUpgradeConfig(kTutorialFeatureWaiter);
  } catch (const std::out_of_range&) {
    return false;
  }
  // Only the first upgrade row matters, since hiring is paid from it. The tutorial waits until the
  // player can afford that row, because its steps lead to the purchase; an empty list has no price
  // to test.
  if (upgrades->Upgrades.empty() ||
      !BuildingManager::I().IsEmployeeUpgradeResEnough(upgrades->Upgrades.front().Consumption).first)
    return false;
  MaroviaManager::I().Pause(PauseId_TutorialManager);
  Vosk::Send(Hud(), MainPanelMsg::HideAllOverlayPanel);
  ShowOverlay(sys::MakeArgs(TutMode::RecruitEmployee, "Guide_text_37", _employeeManagementBtnRect));
  return true;
}

// The RecruitEmployee hooks test both mode and step, so the panels may call them at any time. This
// one acts only at step 2; once the overlay has moved on to step 3, a repeated call does nothing.
void TutorialManager::RecruitEmployeeStep3() {
  if (CurMode() == TutMode::RecruitEmployee && CurStep() == 2) NextStep(sys::MakeArgs(TutMode::RecruitEmployee));
}
void TutorialManager::RecruitEmployeeStep4(Rect rect) {
  if (CurMode() == TutMode::RecruitEmployee && CurStep() == 3) NextStep(sys::MakeArgs(TutMode::RecruitEmployee, rect));
}
void TutorialManager::RecruitEmployeeStep5() {
  if (CurMode() == TutMode::RecruitEmployee && CurStep() == 4) NextStep(sys::MakeArgs(TutMode::RecruitEmployee));
}
void TutorialManager::RecruitEmployeeStep6(Rect rect) {
  if (CurMode() == TutMode::RecruitEmployee && CurStep() == 5) NextStep(sys::MakeArgs(TutMode::RecruitEmployee, rect));
}
// The close action travels to the overlay as an argument of the step. If the guard fails it is
// neither called nor kept.
void TutorialManager::RecruitEmployeeStep7(std::function<void()> closeAction) {
  if (CurMode() == TutMode::RecruitEmployee && CurStep() == 6)
    NextStep(sys::MakeArgs(TutMode::RecruitEmployee, std::move(closeAction)));
}

// Unlike SetPort and SecondSail this needs the ship away from port. It also needs a guest room, no
// decoration mode and a special visitor.
void TutorialManager::ResidentVisitor() {
  TutorialData* flags = Flags();
  auto* sailing = Vosk::Service<SailingManager>(ThisScope());
  auto* recruiting = Vosk::Service<SolicitingManager>(ThisScope());
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope());
  if (!flags || flags->ResidentVisitor || CurMode() != TutMode::None || !sailing || sailing->IsAtPort()) return;
  const std::vector<Building*> rooms = BuildingManager::I().GetBuildings(mc::BuildingType::GuestRoomLv1, false);
  if (rooms.empty() || MaroviaManager::I().CurDiyMode() != DIYMode::None) return;
  if (!recruiting || !recruiting->HadSpecialVisitor() || !save) return;
  // Only the first room is considered, both for the test below and as the target of the guide; a
  // resident in another room does not count.
  Building* room = rooms.front();
  if (save->SolicitingSaveData && save->SolicitingSaveData->ResidentVisitorDic.ContainsKey(room->bId)) {
    // The first room already has its resident, so the tutorial closes without tracking. The
    // offline button is then shown from here, because no overlay will run.
    MarkDone(TutMode::ResidentVisitor, false);
    Vosk::Send(Hud(), MainPanelMsg::ShowOfflineBtnUI);
    return;
  }
  MaroviaManager::I().Pause(PauseId_TutorialManager);
  auto* blank = Vosk::Service<EmptyUIExecutor>(ThisScope());
  if (blank) blank->Show({});
  // Taken before the camera move for the same reason as in DIY. OnComplete or OverlayHidden clears
  // it.
  _tutMode = TutMode::ResidentVisitor;
  NoteStateChange();
  TutorialManager* self = this;
  std::weak_ptr<int> token = life_;
  // The callback may run after the room has been removed, so it carries a Ref and not the plain
  // pointer.
  engine::Ref<Building> target(room);
  auto open = [self, token, target] {
    if (token.expired()) return;
    Vosk::Send(self->Hud(), MainPanelMsg::HideAllOverlayPanel);
    self->ShowOverlay(sys::MakeArgs(TutMode::ResidentVisitor, "Guide_text_39", target, "Guide_text_65", "Guide_text_52"));
  };
  // The room is centred at the widest zoom through its option view, as the building focuses itself.
  if (BuildingOptionView* view = MaroviaManager::I().GetBuildingOptionView(room->bId)) {
    view->Focus(open);
  } else {
    // Without a view there is no camera move to wait for, but the overlay must still open: the
    // mode is already set and the game paused.
    open();
  }
}

// The rect comes from the caller, which knows where the target is at that moment; like the other
// resident hooks, this one drops it unless the overlay is exactly one step before.
void TutorialManager::ResidentVisitor4(Rect target) {
  if (CurMode() == TutMode::ResidentVisitor && CurStep() == 3) NextStep(sys::MakeArgs(TutMode::ResidentVisitor, target));
}
void TutorialManager::ResidentVisitor5(Rect target) {
  if (CurMode() == TutMode::ResidentVisitor && CurStep() == 4) NextStep(sys::MakeArgs(TutMode::ResidentVisitor, target));
}
void TutorialManager::ResidentVisitor8() {
  if (CurMode() == TutMode::ResidentVisitor && CurStep() == 7) NextStep(sys::MakeArgs(TutMode::ResidentVisitor));
}

// The send goes through ResidentVisitor8, which tests mode and step after the wait. If the overlay
// has left step 7 within the 0.4 seconds, nothing is sent; a cancelled wait ends quietly.
engine::Task<void> TutorialManager::ResidentVisitorFollowUp() {
  try {
    co_await engine::WaitForSeconds{0.4f};
  } catch (const engine::TaskCanceledException&) {
    co_return;
  }
  ResidentVisitor8();
}

void TutorialManager::GuestLottery() {
  TutorialData* flags = Flags();
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope());
  auto* assets = Vosk::Service<AssetsManager>(ThisScope());
  // Opens from the configured level upwards: with an opening level of 10, level 9 returns and
  // level 10 passes.
  if (!flags || flags->GuestLottery || !save || !assets || save->GetLv() < assets->General().GuestLotteryOpenLv) return;
  if (CurMode() != TutMode::None) return;
  // The HUD answers with the button's transform.
  const auto node = sys::UnboxOr<engine::Ref<engine::Transform>>(Vosk::SendReturn(Hud(), MainPanelQuery::GetGuestLotteryBtnRect), nullptr);
  // The cast gives null both when the HUD has no answer and when the node is not a RectTransform.
  // The overlay is then opened with an empty rect.
  Rect button(dynamic_cast<engine::RectTransform*>(node.Get()));
  // A pop-up over the HUD would cover the button the hole points at and leave the guide stuck.
  Vosk::Send(Hud(), MainPanelMsg::HideAllOverlayPanel);
  ShowOverlay(sys::MakeArgs(TutMode::GuestLottery, "Guide_text_71", button));
}

void TutorialManager::GuestLotteryStep3() {
  if (CurMode() == TutMode::GuestLottery && CurStep() == 2) NextStep(sys::MakeArgs(TutMode::GuestLottery));
}
void TutorialManager::GuestLotteryStep4(Rect rect) {
  if (CurMode() == TutMode::GuestLottery && CurStep() == 3) NextStep(sys::MakeArgs(TutMode::GuestLottery, rect));
}
void TutorialManager::GuestLotteryStep5(Rect rect) {
  if (CurMode() == TutMode::GuestLottery && CurStep() == 4) NextStep(sys::MakeArgs(TutMode::GuestLottery, rect));
}
// Moves the overlay on from step 5 like the hooks before it; it does not set the GuestLottery flag
// itself.
void TutorialManager::GuestLotteryEnd() {
  if (CurMode() == TutMode::GuestLottery && CurStep() == 5) NextStep(sys::MakeArgs(TutMode::GuestLottery));
}

// Runs without the overlay: it opens the shop, shows the hand on the sailing button and marks the
// tutorial done in a single call. What decides is whether the player owns the skin, not the
// tutorial's flag.
bool TutorialManager::SkinShop() {
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope());
  if (CurMode() != TutMode::None || !save || !save->MaroviaSkinSaveData ||
      save->MaroviaSkinSaveData->HadSkin(mc::MaroviaSkinType::BreakIce))
    return false;
  if (auto* shop = Vosk::Service<SkinShopExecutor>(ThisScope())) shop->Show(sys::MakeArgs(false));
  Vosk::Send(Hud(), MainPanelMsg::SailingBtnHandTip, true);
  MarkDone(TutMode::SkinShop, true);
  return true;
}

// Shows the button only at the exact level that unlocks port investment: if that row's level is
// 12, a player at 12 sees it, while one at 11 or 13 gets no message from here.
void TutorialManager::CheckPortInvest() {
  auto* save = Vosk::Service<MaroviaSaveModel>(ThisScope());
  auto* assets = Vosk::Service<AssetsManager>(ThisScope());
  if (!save || !assets) return;
  for (const auto& [lv, row] : assets->GetMaroviaLvInfos()) {
    if (!row || !row->PortUPUnlock) continue;
    if (save->GetLv() == row->Level) Vosk::Send(Hud(), MainPanelMsg::ShowPortBuildingBtnUI, true);
    // The first unlocking row met ends the search, whether or not the level matched, so later
    // unlocking rows are not read.
    return;
  }
}

void TutorialManager::StartPortInvest(Rect rect) {
  TutorialData* flags = Flags();
  // Mode and step must both be idle: a step other than 0 means that the overlay is still in use.
  if (!flags || flags->PortInvest || CurMode() != TutMode::None || CurStep() != 0) return;
  Vosk::Send(Hud(), MainPanelMsg::HideAllOverlayPanel);
  Vosk::Send(Hud(), MainPanelMsg::ShowBeginSailHand, false);
  ShowOverlay(sys::MakeArgs(TutMode::PortInvest, "Guide_text_55", rect));
}

// The port-investment hooks advance at any step while that mode runs (mode or step).
bool TutorialManager::ModeOrStep(TutMode mode, int32_t step) const { return CurMode() == mode || CurStep() == step; }

// With this guard a call at step 5 of the PortInvest mode also advances, and so does one at step 2
// of another mode. The caller must therefore call it once, at the right moment.
void TutorialManager::PortInvest3(Rect itemBtn) {
  TutorialData* flags = Flags();
  if (flags && !flags->PortInvest && ModeOrStep(TutMode::PortInvest, 2)) NextStep(sys::MakeArgs(TutMode::PortInvest, itemBtn));
}
void TutorialManager::PortInvest4(Rect investBtn) {
  TutorialData* flags = Flags();
  if (flags && !flags->PortInvest && ModeOrStep(TutMode::PortInvest, 3))
    NextStep(sys::MakeArgs(TutMode::PortInvest, investBtn));
}
void TutorialManager::PortInvest5(Rect investBtn) {
  TutorialData* flags = Flags();
  if (!flags || flags->PortInvest || !ModeOrStep(TutMode::PortInvest, 4)) return;
  // Text and target are set before the step is requested, so the overlay has them when it enters
  // the step. PortInvest7 keeps the same order.
  SetParas(sys::MakeArgs(TutMode::PortInvest, "Guide_text_56", investBtn));
  NextStep(sys::MakeArgs(TutMode::PortInvest));
}
// Unlike the three hooks before it, this one does not look at the PortInvest flag, so it still
// advances after the flag has been set.
void TutorialManager::PortInvest7(Rect button) {
  if (!ModeOrStep(TutMode::PortInvest, 6)) return;
  SetParas(sys::MakeArgs(TutMode::PortInvest, "Guide_text_60", button));
  NextStep(sys::MakeArgs(TutMode::PortInvest));
}
void TutorialManager::PortInvest9() {
  if (ModeOrStep(TutMode::PortInvest, 9)) NextStep(sys::MakeArgs(TutMode::PortInvest));
}

void TutorialManager::StartFindGoods(Rect btnRect) {
  TutorialData* flags = Flags();
  if (!flags || flags->FindGoods || CurMode() != TutMode::None || CurStep() != 0) return;
  // Pauses before the panels close and the overlay opens, so that the game stands still by the
  // time the guide shows.
  MaroviaManager::I().ForcePause(PauseId_TutorialManager);
  Vosk::Send(Hud(), MainPanelMsg::HideAllOverlayPanel);
  ShowOverlay(sys::MakeArgs(TutMode::FindGoods, "Guide_text_61", btnRect));
}

void TutorialManager::FindGoods3() {
  TutorialData* flags = Flags();
  if (flags && !flags->FindGoods && ModeOrStep(TutMode::FindGoods, 2)) NextStep(sys::MakeArgs(TutMode::FindGoods));
}
void TutorialManager::FindGoods4(Rect tip) {
  TutorialData* flags = Flags();
  if (flags && !flags->FindGoods && ModeOrStep(TutMode::FindGoods, 3)) NextStep(sys::MakeArgs(TutMode::FindGoods, tip));
}
void TutorialManager::FindGoods5(Rect acceptBtn) {
  TutorialData* flags = Flags();
  if (flags && !flags->FindGoods && ModeOrStep(TutMode::FindGoods, 4))
    NextStep(sys::MakeArgs(TutMode::FindGoods, acceptBtn));
}
// No rect is needed for this step; it passes the key of the text to show instead.
void TutorialManager::FindGoods6() {
  TutorialData* flags = Flags();
  if (flags && !flags->FindGoods && ModeOrStep(TutMode::FindGoods, 5))
    NextStep(sys::MakeArgs(TutMode::FindGoods, "Guide_text_63"));
}
void TutorialManager::FindGoods10() {
  if (ModeOrStep(TutMode::FindGoods, 9)) NextStep(sys::MakeArgs(TutMode::FindGoods, "Guide_text_64"));
}

void TutorialManager::StartEndlessGift(Rect rect) {
  TutorialData* flags = Flags();
  if (!flags || flags->EndlessGift || CurMode() != TutMode::None || CurStep() != 0) return;
  ShowOverlay(sys::MakeArgs(TutMode::EndlessGift, "Guide_text_69", rect));
}
// Compares the step alone and sends an empty array, so here the overlay is not even told the mode.
void TutorialManager::EndlessGift3() {
  TutorialData* flags = Flags();
  if (flags && !flags->EndlessGift && CurStep() == 2) NextStep({});
}
void TutorialManager::EndlessGift4(Rect endlessBtn) {
  TutorialData* flags = Flags();
  if (flags && !flags->EndlessGift && CurStep() == 3) NextStep(sys::MakeArgs(TutMode::EndlessGift, endlessBtn));
}
void TutorialManager::EndEndlessGiftTuto() {
  TutorialData* flags = Flags();
  if (!flags || flags->EndlessGift) return;
  // Set first, so that a second call returns at the test above and the hooks of this tutorial stop
  // advancing.
  flags->EndlessGift = true;
  Guide(TutMode::EndlessGift);
  SaveFlags();
  // Completes whatever the overlay runs; a tutorial other than this one keeps its flag clear.
  Vosk::Send(Overlay(), TutorialPanelMsg::HideTutorialPanel);
}

// The decoration hooks follow the same pattern, each acting one step before the number in its
// name; steps 4, 10 and 11 arrive through FeatureBuildPanelStep.
void TutorialManager::DIYStep5() {
  if (CurMode() == TutMode::DIY && CurStep() == 4) NextStep(sys::MakeArgs(TutMode::DIY));
}
void TutorialManager::DIYStep6() {
  if (CurMode() == TutMode::DIY && CurStep() == 5) NextStep(sys::MakeArgs(TutMode::DIY));
}
void TutorialManager::DIYStep8(Rect item) {
  if (CurMode() == TutMode::DIY && CurStep() == 7) NextStep(sys::MakeArgs(TutMode::DIY, item));
}
void TutorialManager::DIYStep9(Rect buyBtn) {
  if (CurMode() == TutMode::DIY && CurStep() == 8) NextStep(sys::MakeArgs(TutMode::DIY, buyBtn));
}
// Sets and saves the flag whatever is running, so a player who decorates unaided will not be
// taught later. The tracking is sent only when no tutorial is current, which is why MarkDone is
// not used.
void TutorialManager::DIYEnd() {
  TutorialData* flags = Flags();
  if (!flags || flags->DIY) return;
  flags->DIY = true;
  SaveFlags();
  if (CurMode() == TutMode::None) Guide(TutMode::DIY);
}

// The building panel's steps of the decoration and resident tutorials.
void TutorialManager::FeatureBuildPanelStep(BuildPanelStep step, Rect rect) {
  // The caller names the step it has reached and may always pass a rect, but only DIY4, DIY10 and
  // Resident6 forward it. A step outside this list is ignored.
  switch (step) {
    case DIY4:
      if (CurMode() == TutMode::DIY && CurStep() == 3) NextStep(sys::MakeArgs(TutMode::DIY, rect));
      return;
    case DIY10:
      if (CurMode() == TutMode::DIY && CurStep() == 9) NextStep(sys::MakeArgs(TutMode::DIY, rect));
      return;
    case DIY11:
      if (CurMode() == TutMode::DIY && CurStep() == 10) NextStep(sys::MakeArgs(TutMode::DIY, "Guide_text_54"));
      return;
    case Resident3:
      if (CurMode() == TutMode::ResidentVisitor && CurStep() == 2) NextStep(sys::MakeArgs(TutMode::ResidentVisitor));
      return;
    case Resident6:
      if (CurMode() == TutMode::ResidentVisitor && CurStep() == 5)
        NextStep(sys::MakeArgs(TutMode::ResidentVisitor, rect));
      return;
    case Resident7:
      // Tested once: the follow-up 400 ms later sends step 8 whatever happens meanwhile.
      if (CurMode() != TutMode::ResidentVisitor || CurStep() != 6) return;
      // The step is requested before the wait begins, since the follow-up expects to find the
      // overlay at step 7.
      NextStep(sys::MakeArgs(TutMode::ResidentVisitor));
      MaroviaManager::I().ForcePause(PauseId_TutorialManager);
      (void)tasks_.Run(ResidentVisitorFollowUp());
      return;
    default: return;
  }
}

}  // namespace Marovia
