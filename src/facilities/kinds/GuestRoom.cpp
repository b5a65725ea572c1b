/*
 * Accrues a resident's rent in Data->ChargingTimer and pays it out once the period is full.
 * OnUpdate advances the timer; on completion the rent either waits for OnIncomeViewCollectClick or
 * goes through CheckAutoCollectCoin, and both paths meet in HandleRent. Three flags gate the
 * accrual: _hadSetResident, _isInComeComplete and _isStoreMax. The timer lives in the saved record
 * while the flags are rebuilt in SetUp, so code that changes one has to keep the other in step.
 * The view is optional throughout, and the rent runs without it.
 */
#include "facilities/kinds/GuestRoom.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "data/assets/AssetsManager.h"
#include "common/records/ConfigRows.h"
#include "data/assets/BuiltInTables.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/ScopeService.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/deck/EventAddResView.h"
#include "ui/deck/GuestRoomIncomeView.h"
#include "ui/ports/ResidentExecutors.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

using Vosk::Service;

GuestRoom::GuestRoom() = default;
GuestRoom::~GuestRoom() = default;

engine::Transform* GuestRoom::InComeViewTutPoint() const {
  GuestRoomIncomeView* view = incomeView.Get();
  return view ? view->TutPoint.Get() : nullptr;
}

// Yields 0 without a record, which callers treat as "no rent accrues".
float GuestRoom::PeriodLength() const { return Data ? static_cast<float>(Data->Buff().ChargingTime) : 0.0f; }

void GuestRoom::PlaceShadowUnderRoom() {
  if (engine::Transform* shadow = BuildShadow.Get()) {
    const engine::Vector3 p = shadow->localPosition();
    // Only the depth changes. A room at local z -0.2 puts its shadow at 0.2 - 0.005 = 0.195.
    shadow->SetLocalPosition({p.x, p.y, std::fabs(transform()->localPosition().z) - 0.005f});
  }
}

bool GuestRoom::IsRentComplete() const {
  const float period = PeriodLength();
  // A period above 0 implies that Data is set, which is why it is read here without a check of its
  // own. Without the period test, a timer of 0 would count as complete against a period of 0.
  return period > 0.0f && Data->ChargingTimer >= period;
}

const VisitorConfig* GuestRoom::ResidentConfig() const {
  if (!Data || Data->ResidentRole == mc::RoleType::None) return nullptr;
  auto* assets = Service<AssetsManager>(ThisScope(), true);
  const auto* row = assets ? assets->BuiltIn()._visitorConfigDic.Find(Data->ResidentRole) : nullptr;
  // Both a missing entry and an entry holding an empty pointer end as null.
  return row && *row ? row->get() : nullptr;
}

BigNum GuestRoom::RentCash() const {
  const VisitorConfig* row = ResidentConfig();
  return row && Config ? BuildingManager::GetResidentInCome(*row, *Config) : BigNum::Zero;
}

bool GuestRoom::FloorHasActiveLobbyMgr() const {
  auto* lobbyManager = Service<LobbyManager>(ThisScope(), true);
  const LobbyMgrSaveData* lobby = lobbyManager ? lobbyManager->GetLobbyMgrSaveData(FloorId()) : nullptr;
  return lobby && lobby->HadLobbyMgr();
}

void GuestRoom::SetUp() {
  Building::SetUp();
  _residentUI = Service<ResidentUIExecutor>(ThisScope(), true);
  _leaderboardSimulate = Service<LeaderboardSimulateManager>(ThisScope(), true);
  if (GuestRoomIncomeView* view = incomeView.Get()) {
    // The callbacks hold a Ref rather than a bare this, and do nothing when it no longer yields
    // the room.
    engine::Ref<GuestRoom> self(this);
    view->Init(
        [self] {
          if (GuestRoom* r = self.Get()) r->OnIncomeViewCollectClick();
        },
        [self] {
          if (GuestRoom* r = self.Get()) r->OnIncomeViewProgressClick();
        });
  }
  // This sets _hadSetResident, which the progress step below reads.
  CheckIncomeView();
  // The buff supplies the period length, so it is refreshed before IsRentComplete compares the
  // saved timer with it. A room saved with a full timer comes back as complete.
  if (Data) Data->RefreshBuff(Config);
  _isInComeComplete = IsRentComplete();
  if (_hadSetResident && !_isInComeComplete) SetInComeProgress();
  auto* lobbyManager = Service<LobbyManager>(ThisScope(), true);
  if (LobbyMgrSaveData* lobby = lobbyManager ? lobbyManager->GetLobbyMgrSaveData(FloorId()) : nullptr) {
    // A storage that is already full holds this room from the start, before the first OnUpdate.
    if (lobbyManager->IsStoreCoinCountMax(*lobby)) StopCollectCoin();
  }
  RefreshInComeHeadIcon();
}

// Besides showing or hiding the view, this refreshes _hadSetResident, so it also decides whether
// OnUpdate accrues anything.
void GuestRoom::CheckIncomeView() {
  auto* soliciting = Service<SolicitingManager>(ThisScope(), true);
  _hadSetResident = Data && soliciting && std::get<0>(soliciting->IsShowGuestRoomResidentHead(*Data));
  if (GuestRoomIncomeView* view = incomeView.Get()) {
    const bool idle = Data && Data->BuildingState == BuildingState::None;
    view->gameObject()->SetActive(_hadSetResident && MaroviaManager::I().CurDiyMode() == DIYMode::None && idle);
  }
}

void GuestRoom::RefreshInComeHeadIcon() {
  auto* soliciting = Service<SolicitingManager>(ThisScope(), true);
  if (!Data || !soliciting) return;
  const auto [show, vId, role, noVisitor] = soliciting->IsShowGuestRoomResidentHead(*Data);
  (void)vId;
  _hadSetResident = show;
  // Without a role the view keeps its last icon and amount.
  if (role == mc::RoleType::None) return;
  CalcRentCash();
  // When the resident has no visitor, the view gets the role None for its head, although the
  // amount was still computed from the real role.
  if (GuestRoomIncomeView* view = incomeView.Get())
    view->Refresh(_isInComeComplete, noVisitor ? mc::RoleType::None : role);
}

void GuestRoom::CalcRentCash() {
  if (!ResidentConfig()) return;
  GuestRoomIncomeView* view = incomeView.Get();
  // Under an active lobby manager the amount is not put on the view, as the rent goes to the
  // storage instead of waiting for a tap.
  if (view && !FloorHasActiveLobbyMgr()) view->SetCash(RentCash());
}

void GuestRoom::OnUpdate(float deltaTime) {
  // A level row without a period earns nothing rather than completing every frame.
  if (!Data || !_hadSetResident || _isInComeComplete || _isStoreMax || PeriodLength() <= 0.0f) return;
  _incomeUpdateTimer += deltaTime;
  if (_incomeUpdateTimer <= InComeUpdateTime) return;
  // The whole accumulated time is credited, not a fixed 0.1 s, so no time is lost to the frame
  // rate. With frames of 0.03 s the sum passes the limit at 0.12, and 0.12 is added to both
  // timers; the ninth such step brings _saveTimer to 1.08 and triggers a save.
  const float step = _incomeUpdateTimer;
  Data->ChargingTimer += step;
  _saveTimer += step;
  _incomeUpdateTimer = 0.0f;
  SetInComeProgress();
  const float period = PeriodLength();
  if (Data->ChargingTimer >= period) {
    // Capping at the period drops the overshoot, and the stored value still passes the >= test in
    // IsRentComplete.
    Data->ChargingTimer = period;
    _isInComeComplete = true;
    if (GuestRoomIncomeView* view = incomeView.Get(); view && !FloorHasActiveLobbyMgr()) view->ShowCollectCon(true, true);
    CalcRentCash();
    // The full timer is saved before the automatic collection, which resets it and saves again.
    SaveData();
    CheckAutoCollectCoin();
    return;
  }
  if (_saveTimer > InComeSaveTime) {
    SaveData();
    _saveTimer = 0.0f;
  }
}

// Pays out one full period. Without a complete rent or a row for the resident's role it changes
// nothing, so a second tap after a payout is ignored: the timer is back at 0.
void GuestRoom::HandleRent(bool isAuto) {
  if (!Data || !IsRentComplete() || !ResidentConfig()) return;
  const BigNum rent = RentCash();
  // The int32 amount serves only the floating text and the sailing total; the coins, storage,
  // statistics and leaderboard get the full BigNum.
  const int32_t whole = rent.ToInt32();
  _isInComeComplete = false;
  Data->ChargingTimer = 0.0f;
  SaveData();
  GuestRoomIncomeView* view = incomeView.Get();
  // The animation and text belong to a tap on the floor being viewed; an automatic payout stays
  // silent.
  if (!isAuto && view && FloorId() == FloorManager::CurFloorId()) {
    view->PlayCollectCoinAnim();
    if (EventAddResView* text = MaroviaManager::I().PopEventAddResView())
      text->Play(whole, view->transform(), engine::Vector3::zero);
  }
  if (auto* sailing = Service<SailingManager>(ThisScope(), true)) sailing->AddRentEarning(whole);
  auto* saveModel = Service<MaroviaSaveModel>(ThisScope(), true);
  if (saveModel) saveModel->StatisticalGuestRoomRevenue(rent);
  if (isAuto) {
    auto* lobbyManager = Service<LobbyManager>(ThisScope(), true);
    if (LobbyMgrSaveData* lobby = lobbyManager ? lobbyManager->GetLobbyMgrSaveData(FloorId()) : nullptr) {
      // Here the coins go to the floor's storage, not to the player, and the count of stored
      // payouts rises by one. The revenue statistic above is booked on both paths.
      lobby->StorageCash = lobby->StorageCash + rent;
      lobby->StoreCoinCount += 1;
      lobbyManager->SaveData(*lobby);
      lobbyManager->RefreshLobbyMgrView(FloorId());
    }
  } else if (saveModel) {
    saveModel->AddCoin(rent, mc::AddPropertyType::room_rev, true, "");
  }
  if (_leaderboardSimulate) _leaderboardSimulate->AddLeaderboardEarnCash(rent);
  if (view) view->ShowCollectCon(false, false);
  _incomeUpdateTimer = 0.0f;
  _saveTimer = 0.0f;
}

// Clears the role of a resident who is gone. It has to follow HandleRent, because the rent is
// computed from that role and would be refused once it is None.
void GuestRoom::RecheckResidentVisitor() {
  auto* soliciting = Service<SolicitingManager>(ThisScope(), true);
  if (!Data || !soliciting || std::get<0>(soliciting->IsRoomHadSetResidentVisitor(Data->Id))) return;
  // A role whose resident has gone stays only until its rent is collected.
  Data->ResidentRole = mc::RoleType::None;
  if (auto* saveModel = Service<MaroviaSaveModel>(ThisScope(), true)) saveModel->SaveBuildingData(Data, false);
  RefreshResident();
  if (BuildingOptionView* option = MaroviaManager::I().GetBuildingOptionView(bId)) option->Refresh();
}

void GuestRoom::CheckAutoCollectCoin() {
  if (!Data || !FloorHasActiveLobbyMgr()) return;
  HandleRent(true);
  RecheckResidentVisitor();
}

// Holds accrual through _isStoreMax and fills the bar. ChargingTimer keeps its real value, so what
// is shown can differ from what is saved.
void GuestRoom::StopCollectCoin() {
  _isStoreMax = true;
  shownProgress_ = 1.0f;
  if (GuestRoomIncomeView* view = incomeView.Get()) view->SetProgress(1.0f);
}

void GuestRoom::ResetAndBeginCollectCoin() {
  if (!Data) return;
  Data->ChargingTimer = 0.0f;
  SaveData();
  SetInComeProgress();
  // Both flags must be lowered, since either one alone makes OnUpdate return early.
  _isInComeComplete = false;
  _isStoreMax = false;
}

void GuestRoom::SetInComeProgress() {
  if (!Data) return;
  const float period = PeriodLength();
  shownProgress_ = period > 0.0f ? std::clamp(Data->ChargingTimer / period, 0.0f, 1.0f) : 0.0f;
  if (GuestRoomIncomeView* view = incomeView.Get()) view->SetProgress(shownProgress_);
}

void GuestRoom::OnIncomeViewCollectClick() {
  HandleRent(false);
  RecheckResidentVisitor();
}

void GuestRoom::OnIncomeViewProgressClick() {
  // While the rent is held, a tap leads to the floor's service center. Otherwise it opens the
  // resident panel, but only while the rent is still running.
  if (_isStoreMax) {
    if (auto* lobbyManager = Service<LobbyManager>(ThisScope(), true)) lobbyManager->FocusServiceCenter(FloorId());
    return;
  }
  if (!_isInComeComplete && _residentUI && Data) _residentUI->Show(sys::MakeArgs(Data));
}

// The base refresh runs first, then visibility, then the icon and amount.
void GuestRoom::RefreshResident() {
  ++residentRefreshes_;
  Building::RefreshResident();
  CheckIncomeView();
  RefreshInComeHeadIcon();
}

void GuestRoom::FsmResetStatus() {
  Building::FsmResetStatus();
  CheckIncomeView();
}

void GuestRoom::OnDiyModeChanged(DIYMode mode) {
  Building::OnDiyModeChanged(mode);
  CheckIncomeView();
}

void GuestRoom::DeclareFields(engine::FieldList<GuestRoom>& f) {
  // Registers the Building fields ahead of the room's own; the level classes chain to this
  // function in the same way.
  f.Base(&Building::DeclareFields);
  f.Link("incomeView", &GuestRoom::incomeView);
  f.Link("TutResidentPoint", &GuestRoom::TutResidentPoint);
}

}  // namespace Marovia
