/*
 * Runs the lobby manager attached to a service counter: its timed hire, the cash it stores and the
 * two views that show it. The state lives in a save record looked up by floor, and the taps, the
 * timer and the refreshes all work on that record. SetUp fetches the services and connects the
 * views, after which OnUpdate counts down a hire in the AD state. When the time is up, the state
 * depends on whether cash is waiting. Taps then lead to the hire panel, to collecting the cash or
 * to the upgrade panel.
 */
#include "facilities/kinds/ServiceCenterBase.h"

#include <any>
#include <cmath>

#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/records/FeatureRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "game/scene/SceneCreator.h"
#include "game/scene/SceneCreatorMsg.h"
#include "game/state/MaroviaManager.h"
#include "runtime/text/Formatter.h"
#include "data/services/ITutorialGuide.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/deck/DeckViewCommon.h"
#include "ui/deck/LobbyMgrUpgradeView.h"
#include "ui/deck/LobbyMgrView.h"
#include "ui/staff/BuyLobbyMgrUIExecutor.h"
#include "ui/staff/LobbyMgrUpgradeUIExecutor.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

// The save model may be gone before the counter (a scope torn down first); its listeners hold a
// checked reference to the counter, so a dead counter is never called.
ServiceCenterBase::ServiceCenterBase() = default;
ServiceCenterBase::~ServiceCenterBase() = default;

// Falls back to the scope when SetUp has not cached the manager. The result is null without a
// manager, so callers check it before use.
LobbyMgrSaveData* ServiceCenterBase::Record() const {
  auto* lobbyManager = _lobbyManager ? _lobbyManager : (ThisScope() ? ThisScope()->Get<LobbyManager>(true) : nullptr);
  return lobbyManager ? lobbyManager->GetLobbyMgrSaveData(FloorId()) : nullptr;
}

// If the row's Level is 5, a player at level 4 gets false and one at level 5 gets true. It is also
// false until SetUp has found both the row and the save model.
bool ServiceCenterBase::ManagerUnlocked() const {
  return _lobbyManagerConfig && _saveModel && _saveModel->GetLv() >= _lobbyManagerConfig->Level;
}

void ServiceCenterBase::SetUp() {
  Building::SetUp();
  if (Vosk::ILifeScope* s = ThisScope()) {
    _lobbyManager = s->Get<LobbyManager>(true);
    _saveModel = s->Get<MaroviaSaveModel>(true);
    _buyLobbyMgrUI = s->Get<BuyLobbyMgrUIExecutor>(true);
    _lobbyMgrUpgradeUI = s->Get<LobbyMgrUpgradeUIExecutor>(true);
    _sceneCreator = s->Get<SceneCreator>(true);
    _diyUI = s->Get<DiyUIExecutor>(true);
    if (auto* assets = s->Get<AssetsManager>(true)) {
      const auto* row = assets->General().LobbyManagerConfigDic.Find(FloorId());
      // A plain pointer into the general table, which keeps ownership of the row; it stays null
      // when the floor has no row.
      _lobbyManagerConfig = row && *row ? row->get() : nullptr;
    }
  }
  LobbyMgrSaveData* record = Record();
  if (!record || !_lobbyManagerConfig)
    engine::Debug::LogWarning(sys::Format("Service counter {0}: floor {1} has no lobby-manager record or row", bId, FloorId()));
  if (_saveModel) {
    engine::Ref<ServiceCenterBase> self(this);
    // A new level can cross the unlock level, so visibility is worked out again for both views
    // before the upgrade button is redrawn.
    _saveModel->ListenLevelUp({this, "OnLevelUp"}, [self](int32_t) {
      if (ServiceCenterBase* c = self.Get()) {
        c->ShowLobbyMgrView();
        c->ShowLobbyMgrUpgradeView();
        c->RefreshLobbyMgrUpgradeView();
      }
    });
    _saveModel->ListenPropertyChanged({this, "OnPropertyChanged"}, [self](MaroviaCommon::PropertyType, MaroviaCommon::PropertyChange) {
      if (ServiceCenterBase* c = self.Get()) c->RefreshLobbyMgrUpgradeView();
    });
  }
  ShowLobbyMgrView();
  ShowLobbyMgrUpgradeView();
  engine::Ref<ServiceCenterBase> self(this);
  if (LobbyMgrView* view = lobbyMgrView.Get()) {
    view->Init(_lobbyManager, record, [self] {
      if (ServiceCenterBase* c = self.Get()) c->OnLobbyMgrViewClick();
    });
    view->RefreshUI();
  }
  if (LobbyMgrUpgradeView* button = lobbyMgrUpgradeView.Get()) {
    button->Init(record, _lobbyManagerConfig, [self] {
      if (ServiceCenterBase* c = self.Get()) c->OnLobbyMgrUpgradeViewClick();
    });
  }
}

void ServiceCenterBase::ShowLobbyMgrView() {
  if (LobbyMgrView* view = lobbyMgrView.Get())
    view->gameObject()->SetActive(MaroviaManager::I().CurDiyMode() == DIYMode::None && ManagerUnlocked());
}

// The button needs three things at once: Upgrade mode, an unlocked manager and this building being
// the one edited. Other counters therefore keep theirs hidden while one is being upgraded.
void ServiceCenterBase::ShowLobbyMgrUpgradeView() {
  MaroviaManager& m = MaroviaManager::I();
  if (LobbyMgrUpgradeView* button = lobbyMgrUpgradeView.Get())
    button->gameObject()->SetActive(m.CurDiyMode() == DIYMode::Upgrade && ManagerUnlocked() && m.CurDIYBId() == bId);
}

void ServiceCenterBase::RefreshLobbyMgrUpgradeView() {
  // Outside the building modes the upgrade button is hidden by ShowLobbyMgrUpgradeView, so there
  // is nothing to redraw.
  if (MaroviaManager::I().CurDiyMode() == DIYMode::None) return;
  if (LobbyMgrUpgradeView* button = lobbyMgrUpgradeView.Get()) button->RefreshUI();
}

void ServiceCenterBase::OnDiyModeChanged(DIYMode mode) {
  Building::OnDiyModeChanged(mode);
  ShowLobbyMgrView();
  ShowLobbyMgrUpgradeView();
}

void ServiceCenterBase::UpdateText() {
  Building::UpdateText();
  if (LobbyMgrView* view = lobbyMgrView.Get()) view->RefreshUI();
}

// Both parts are cut down to whole numbers: 125.9 seconds gives 2 minutes and 5 seconds, shown as
// "02:05".
std::string ServiceCenterBase::HireTimeText(float seconds) {
  const auto minutes = static_cast<int32_t>(seconds / 60.0f);
  const auto rest = static_cast<int32_t>(std::floor(std::fmod(seconds, 60.0f)));
  return sys::Format("{0:00}:{1:00}", minutes, rest);
}

// Counts down only in the AD state. Saving and redrawing have their own timers, so neither happens
// on every frame, and the end of the hire is handled once because the state leaves AD there.
void ServiceCenterBase::OnUpdate(float deltaTime) {
  LobbyMgrSaveData* record = Record();
  if (!record || record->State != LobbyMgrState::AD) return;
  record->Timer -= deltaTime;
  _saveDataTimer += deltaTime;
  _refreshUITimer += deltaTime;
  if (_saveDataTimer >= SaveSpacing) {
    // The timer restarts from zero, so any time beyond the spacing is dropped; the interval is a
    // minimum, not an exact beat.
    _saveDataTimer = 0.0f;
    if (_lobbyManager) _lobbyManager->SaveData(*record);
  }
  if (_refreshUITimer >= RefreshSpacing) {
    _refreshUITimer = 0.0f;
    shownHireTime_ = HireTimeText(record->Timer);
    if (LobbyMgrView* view = lobbyMgrView.Get()) view->SetProgress(shownHireTime_);
  }
  if (record->Timer > 0.0f) return;
  _saveDataTimer = 0.0f;
  _refreshUITimer = 0.0f;
  record->Timer = 0.0f;
  // Stored cash above zero moves the record to WaitReceive, where a tap collects it. With nothing
  // stored it goes straight to None, where a tap opens the hire panel.
  record->State = !(record->StorageCash > BigNum::Zero) ? LobbyMgrState::None : LobbyMgrState::WaitReceive;
  // Saved at once instead of at the next spacing, since this method stops counting for the record
  // once it has left AD.
  if (_lobbyManager) _lobbyManager->SaveData(*record);
  RefreshLobbyMgrView();
  // Without a scene creator the answer is taken as "no panel showing".
  const std::any shown = _sceneCreator ? SendReturn(_sceneCreator, SceneCreatorQuery::HadShowingPanel) : std::any(false);
  const bool panelShown = sys::Unbox<bool>(shown);
  auto* tutorial = ThisScope() ? ITutorialGuide::In(ThisScope(), true) : nullptr;
  auto* ports = ThisScope() ? ThisScope()->Get<PortBuildingManager>(true) : nullptr;
  const bool tutorialRuns = ITutorialGuide::Runs(tutorial);
  // The hire panel opens by itself only when no other panel shows, no tutorial runs and this is
  // not a port building. The ended hire has been saved by then, whichever way this goes.
  if (!panelShown && !tutorialRuns && !(ports && ports->IsPortBuilding)) OpenHire(record);
}

void ServiceCenterBase::OpenHire(LobbyMgrSaveData* record) {
  if (_buyLobbyMgrUI) _buyLobbyMgrUI->Show(sys::MakeArgs(this, record));
}

void ServiceCenterBase::OpenUpgrade(LobbyMgrSaveData* record) {
  if (_lobbyMgrUpgradeUI) _lobbyMgrUpgradeUI->Show(sys::MakeArgs(this, record));
}

// State None leads to the hire panel before cash is considered. In the other states a tap collects
// the stored cash, and only when there is none does it open the upgrade panel.
void ServiceCenterBase::OnLobbyMgrViewClick() {
  LobbyMgrSaveData* record = Record();
  if (!record) return;
  if (record->State == LobbyMgrState::None) {
    OpenHire(record);
    return;
  }
  if (!ReceiveStorageCash()) OpenUpgrade(record);
}

// Returns true only when cash was paid out; on false the record is unchanged, which is what lets
// the tap handler go on to the upgrade panel.
bool ServiceCenterBase::ReceiveStorageCash() {
  LobbyMgrSaveData* record = Record();
  if (!record || !(record->StorageCash > BigNum::Zero)) return false;
  // Only a finished hire goes back to None. Collecting during a running one leaves its state and
  // timer alone.
  if (record->State == LobbyMgrState::WaitReceive) record->State = LobbyMgrState::None;
  // The amount must be credited before the next line clears it.
  if (_saveModel) _saveModel->AddCoin(record->StorageCash, MaroviaCommon::AddPropertyType::room_rev, true, "");
  record->StorageCash.Clear();
  // The full-store test has to come before StoreCoinCount is set to zero, as it decides whether
  // collecting must be started again.
  if (_lobbyManager && _lobbyManager->IsStoreCoinCountMax(*record)) _lobbyManager->ResetAndBeginCollectCoin(*record);
  record->StoreCoinCount = 0;
  // The coins fly from the manager's view when there is one, otherwise from the counter itself.
  engine::Transform* from = lobbyMgrView ? lobbyMgrView->transform() : transform();
  DeckViewCommon::FlyCoin(ThisScope(), from->position(), DeckViewCommon::CoinTarget(ThisScope()));
  if (_lobbyManager) _lobbyManager->SaveData(*record);
  RefreshLobbyMgrView();
  return true;
}

void ServiceCenterBase::OnLobbyMgrUpgradeViewClick() {
  LobbyMgrSaveData* record = Record();
  if (!record) return;
  Send(_diyUI, DiyUIMsg::HideRightObj, false);
  if (record->State == LobbyMgrState::None) OpenHire(record);
  else OpenUpgrade(record);
}

// Besides redrawing the view, this stops coin collection once the store is full, so calling it can
// change more than the display.
void ServiceCenterBase::RefreshLobbyMgrView() {
  ++refreshes_;
  if (LobbyMgrView* view = lobbyMgrView.Get()) view->RefreshUI();
  auto* lobbyManager = _lobbyManager ? _lobbyManager : (ThisScope() ? ThisScope()->Get<LobbyManager>(true) : nullptr);
  LobbyMgrSaveData* record = Record();
  if (record && lobbyManager && lobbyManager->IsStoreCoinCountMax(*record)) lobbyManager->StopCollectCoin(*record);
}

// Redraws both views and updates the button's visibility before the manager checks automatic
// collection against the current record.
void ServiceCenterBase::RefreshLobbyMgr() {
  RefreshLobbyMgrView();
  RefreshLobbyMgrUpgradeView();
  ShowLobbyMgrUpgradeView();
  auto* lobbyManager = _lobbyManager ? _lobbyManager : (ThisScope() ? ThisScope()->Get<LobbyManager>(true) : nullptr);
  if (LobbyMgrSaveData* record = Record(); record && lobbyManager) lobbyManager->CheckAutoCollectCoin(*record);
}

void ServiceCenterBase::DeclareFields(engine::FieldList<ServiceCenterBase>& f) {
  f.Base(&Building::DeclareFields);
  f.Link("lobbyMgrView", &ServiceCenterBase::lobbyMgrView);
  f.Link("lobbyMgrUpgradeView", &ServiceCenterBase::lobbyMgrUpgradeView);
}

}  // namespace Marovia
