/*
 * Keeps the ship object and decides, on each arrival, which visitors leave and which stay.
 * RemoveTimeoutVisitor sorts the visitors into two lists, sends the leavers off and then settles
 * the rest on their floors, while StayVisitorExitShip removes a single visitor outside that pass.
 * Init must run first, as it creates the ship and looks up the services. These are borrowed from
 * the scope and dropped with it, so they are tested before their members are used.
 */
#include "voyage/ShipAndWharfManager.h"

#include <cmath>
#include <stdexcept>

#include "common/audio/AudioManager.h"
#include "common/records/ConfigRows.h"
#include "data/abtest/ABTestManager.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/templates/Template.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/floor/StrollPoint.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/Visitor.h"
#include "ui/hud/UICommon.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Marovia {

namespace {
// In group B a resident leaves once the stay has timed out; in any other group residents stay
// aboard.
bool CheckinSet() { return ABTestManager::ABType_Checkin() == ABType_Checkin::B; }
}  // namespace

ShipAndWharfManager::ShipAndWharfManager() = default;
ShipAndWharfManager::~ShipAndWharfManager() = default;

// Throws when the ship template is not loaded, cannot be instantiated or lacks its controller. A
// null scope ends in the first of these, because there is then no assets manager to supply the
// template.
void ShipAndWharfManager::Init(Vosk::ILifeScope* scope, MaroviaBodyCtrl* body) {
  scope_.Bind(scope, [this] { DropScope(); });
  body_ = body;
  assetsManager_ = scope ? scope->Get<AssetsManager>(false) : nullptr;
  saveModel_ = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
  mainUI_ = MainPanelIn(scope);
  soliciting_ = scope ? scope->Get<SolicitingManager>(false) : nullptr;
  engine::Template* prefab = assetsManager_ ? assetsManager_->MaroviaShipPrefab.Get() : nullptr;
  if (!prefab) throw std::runtime_error("ShipAndWharfManager: the ship template is not loaded");
  engine::GameObject* ship = prefab->Instantiate();
  if (!ship) throw std::runtime_error("ShipAndWharfManager: the ship template cannot be instantiated");
  auto* ctrl = ship->GetComponent<MaroviaShipCtrl>();
  if (!ctrl) throw std::runtime_error("ShipAndWharfManager: the ship template has no MaroviaShipCtrl");
  ship->transform()->SetParent(nullptr);
  ship->transform()->SetLocalScale(engine::Vector3::one);
  ship->transform()->SetPosition(engine::Vector3(10000.0f, 0.0f, 0.0f));
  // The reference is stored and both lists are emptied before the controller's own Init runs.
  ShipCtrl = engine::Ref<MaroviaShipCtrl>(ctrl);
  _stayInShipVisitors.clear();
  _exitShipVisitors.clear();
  ctrl->Init(body);
}

// Clears the borrowed pointers and the visitor lists. ShipCtrl is kept, so calls that need only
// the ship still work afterwards.
void ShipAndWharfManager::DropScope() {
  body_.Reset();
  saveModel_ = nullptr;
  mainUI_ = nullptr;
  assetsManager_ = nullptr;
  soliciting_ = nullptr;
  _stayInShipVisitors.clear();
  _exitShipVisitors.clear();
}

WhartCtrl* ShipAndWharfManager::WharfCtrl() const { return ShipCtrl ? ShipCtrl->GetWharfCtrl() : nullptr; }

void ShipAndWharfManager::PrepareSail() {
  if (scope_.Gone("PrepareSail")) return;
  if (MaroviaShipCtrl* ship = ShipCtrl.Get()) ship->PrepareSail();
}

// Online, the arrival is played out and leavers queue at the ship's door. Offline, there is no
// sound or docking and leavers go straight back to the visitor manager. Records, counts and saving
// are handled the same way in both cases.
void ShipAndWharfManager::RemoveTimeoutVisitor(bool isOnline) {
  if (scope_.Gone("RemoveTimeoutVisitor")) return;
  if (isOnline) {
    AudioManager::PlayOnce("se_Whaf");
    FloorManager::ChangeOutside(true);
    if (MaroviaShipCtrl* ship = ShipCtrl.Get()) ship->ReachTheWharf();
  }
  _stayInShipVisitors.clear();
  _exitShipVisitors.clear();
  // The visitors are copied out first, because Forget and Push hand them to the same manager
  // during the loop and could change the map being walked.
  std::vector<Visitor*> aboard;
  for (const auto& [id, ref] : VisitorManager::I().AllVisitors)
    if (Visitor* v = ref.Get()) aboard.push_back(v);
  for (Visitor* v : aboard) {
    if (!v->Info) continue;
    const bool permanent = v->Config && v->Config->Duration == -1;
    // A visitor leaves by default; each rule here can only keep one aboard. A Duration of -1 or an
    // activity mark keeps the visitor outright, and a stay that has not timed out does so too. A
    // visitor with none of these marks, and not a resident, leaves at this arrival without any
    // timeout check.
    bool leaves = !(permanent || v->Info->ActivityShowMark);
    if (leaves && v->Info->IsStay && !v->IsStayTimeOut()) leaves = false;
    if (leaves && v->Info->IsResident) {
      if (!v->IsStayTimeOut() || !CheckinSet())
        leaves = false;
      else if (soliciting_)
        soliciting_->RemoveResidentVisitorByTimeOut(v);
    }
    if (!leaves) {
      _stayInShipVisitors.push_back(v);
      continue;
    }
    _exitShipVisitors.push_back(v);
    // Held separately because the visitor is reset and handed on before the id and the stay flag
    // are used below.
    const auto info = v->Info;
    if (isOnline) {
      VisitorExitShip(v);
    } else {
      v->ResetStatus(true);
      VisitorManager::I().Push(v);
    }
    if (saveModel_) saveModel_->RemoveVisitorInfo(info->Id, true);
    if (info->IsStay && soliciting_) soliciting_->RemoveStayVisitor(*info);
  }
  // Both counts are taken here because the lists are emptied before the method returns.
  lastExitCount_ = static_cast<int32_t>(_exitShipVisitors.size());
  lastStayCount_ = static_cast<int32_t>(_stayInShipVisitors.size());
  // Needs _stayInShipVisitors still filled, so it comes before the final clear.
  ResetStayInShipVisitors();
  if (soliciting_) {
    soliciting_->RefreshSpecialVisitorInfos();
    soliciting_->CheckResidentListBtnTips(false);
  }
  // Saved once, after the removals and the refresh, so that one write covers them all.
  if (saveModel_) saveModel_->SaveSolicitingData();
  _stayInShipVisitors.clear();
  _exitShipVisitors.clear();
  Send(mainUI_, MainPanelMsg::RefreshCapacity);
}

// Prepares a leaver and queues it with the ship. If the ship is gone, the visitor is still
// forgotten, reset and scaled, but neither placed nor queued.
void ShipAndWharfManager::VisitorExitShip(Visitor* v) {
  // A leaver on the gangway is no passenger any more: its record goes with this arrival.
  VisitorManager::I().Forget(v);
  v->ResetStatus(true);
  v->transform()->SetLocalScale(engine::Vector3::one * 0.35f);
  MaroviaShipCtrl* ship = ShipCtrl.Get();
  if (!ship) return;
  // The parent is set before the local position, which is measured from it.
  v->transform()->SetParent(ship->transform());
  if (engine::Transform* door = ship->ExitShipDoorPoint.Get()) {
    const engine::Vector3 p = door->localPosition();
    v->transform()->SetLocalPosition(engine::Vector3(p.x, p.y, -0.00002f));
  }
  v->PlayAnimation(VisitorAnimState::Front_idle, false, true);
  ship->VisitorAddToWaitingExitShip(v);
}

// Puts buildings back to their starting state before any visitor is placed. It relies on
// RemoveTimeoutVisitor having left out visitors without Info, which is used here unchecked.
void ShipAndWharfManager::ResetStayInShipVisitors() {
  for (Building* b : BuildingManager::I().GetAllBuildings(true))
    if (b) b->FsmResetStatus();
  BuildingManager::I().BeingLazyEId = UICommon::NoEId;
  Send(mainUI_, MainPanelMsg::RefreshHideEmployeeRestUI);
  for (Visitor* v : _stayInShipVisitors) {
    v->Info->FinishConsult = false;
    v->SaveInfo();
    v->ResetStatus(false);
    // A visitor left on the outside floor is moved to floor 1, which is also the floor assumed
    // when there is no Data.
    if (v->Data && v->Data->Floor == FloorManager::OutsideFloorId) v->SetFloor(1);
    const int32_t floor = v->Data ? v->Data->Floor : 1;
    if (body_) {
      if (engine::Transform* floorT = body_->GetFloor(floor)) v->transform()->SetParent(floorT);
      if (const auto* points = body_->StrollPointsDic.Find(floor); points && !points->empty()) {
        // The index relies on Range leaving out its upper bound: 4 points give 0 to 3. A floor
        // without points leaves the visitor's position as it was.
        const auto& point = (*points)[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(points->size())))];
        if (point) {
          const engine::Vector3 p = point->transform()->localPosition();
          v->transform()->SetLocalPosition(engine::Vector3(p.x, p.y, -1.01f));
        }
      }
    }
    // Runs even when no floor or stroll point was found, so each staying visitor is handed to the
    // deck.
    DeckFsmImpl::I().AddVisitor(v);
  }
}

void ShipAndWharfManager::StayVisitorExitShip(Visitor* visitor) {
  if (scope_.Gone("StayVisitorExitShip")) return;
  if (!visitor || !visitor->Info) return;
  const auto info = visitor->Info;
  if (info->ActivityShowMark) {
    if (saveModel_) saveModel_->RemoveActivityShowVisitorId(info->Id);
  } else if (visitor->RoleConfig) {
    Send(mainUI_, MainPanelMsg::RefreshDisembarkVisitorView, visitor->RoleConfig->Level);
  }
  // The same group rule as at an arrival: outside group B the resident entry is not removed here.
  if (CheckinSet() && info->IsResident && soliciting_) soliciting_->RemoveResidentVisitorByTimeOut(visitor);
  visitor->ResetStatus(true);
  if (saveModel_) saveModel_->RemoveVisitorInfo(info->Id, true);
  if (soliciting_) soliciting_->RemoveStayVisitor(*info);
  if (saveModel_) saveModel_->SaveSolicitingData();
  Send(mainUI_, MainPanelMsg::RefreshCapacity);
  // Comes after the last use of the visitor; the remaining call needs only the recruiting service.
  VisitorManager::I().Push(visitor);
  if (soliciting_) soliciting_->CheckResidentListBtnTips(false);
}

void ShipAndWharfManager::SetShipRate(float cameraY) {
  // The tilt applies only while sailing and, by the next test, only with the outside floor in
  // view.
  if (!saveModel_ || !saveModel_->SailingSaveData || saveModel_->SailingSaveData->IsAtWharf) return;
  if (FloorManager::CurFloorId() != FloorManager::OutsideFloorId) return;
  MaroviaShipCtrl* ship = ShipCtrl.Get();
  if (!ship) return;
  const float tilt = cameraY * 7.0f;
  // Larger tilts are ignored, not clamped, so the ship keeps its last angle: cameraY 0.1 gives 0.7
  // and turns the ship to -0.7 degrees, while 0.2 gives 1.4 and changes nothing.
  if (std::fabs(tilt) <= 1.1f) ship->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, -tilt));
}

// The panel message is sent even when the ship is gone.
void ShipAndWharfManager::Event_SetCamera(SailingEventType type) {
  if (MaroviaShipCtrl* ship = ShipCtrl.Get()) ship->SetCameraAnima(type);
  Send(mainUI_, MainPanelMsg::ShowAllMainUI, false);
}

void ShipAndWharfManager::HideEventPrefab() {
  if (MaroviaShipCtrl* ship = ShipCtrl.Get()) ship->HideEventPrefab();
}

void ShipAndWharfManager::Event_ExtraVisitor(SailingEventType type) {
  if (scope_.Gone("Event_ExtraVisitor")) return;
  if (MaroviaShipCtrl* ship = ShipCtrl.Get()) ship->ShowNewEvent(type);
}

// Has no scope check, unlike Event_ExtraVisitor, so an event can still be taken down after the
// scope has ended.
void ShipAndWharfManager::HideNewEventPrefab(SailingEventType type) {
  if (MaroviaShipCtrl* ship = ShipCtrl.Get()) ship->HideNewEventPrefab(type);
}

}  // namespace Marovia
