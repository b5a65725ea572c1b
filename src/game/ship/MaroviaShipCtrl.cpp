/*
 * Runs the ship as seen from outside: arrival, boarding, departure, and the camera frames and
 * scene objects of that view. A departure passes through PrepareSail, VisitorWalkInToShip,
 * VisitorBoarded, FoldGangway and BeginSail; an arrival starts at ReachTheWharf, which opens the
 * gangway and lets the queued visitors walk off. These steps are spread over timers and animation
 * callbacks, and the boarding counts and the flags folding_, gangwayOpen_ and _beginInShip tie
 * them together. Init must come first, since it fetches the services and the gangway points.
 */
#include "game/ship/MaroviaShipCtrl.h"

#include "common/timers/LTimer.h"
#include "common/timers/LTimerScheme.h"
#include "common/tween/TweenTools.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/ui/Camera.h"
#include "engine/core/Debug.h"
#include "data/services/IVoyageEvents.h"
#include "events/scene/Event_Container.h"
#include "events/scene/Event_Helicopter.h"
#include "facilities/core/DeckFsmImpl.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/floor/StrollPoint.h"
#include "framework/scope/GameScopeType.h"
#include "game/sea/SurroundingsCtrl.h"
#include "game/sea/WaveControl.h"
#include "game/ship/StairsCtrl.h"
#include "game/skin/MaroviaSkin.h"
#include "game/ship/WhartCtrl.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "data/services/IMissions.h"
#include "data/records/FeatureRecords.h"
#include "data/records/VisitorRecords.h"
#include "voyage/recruit/SolicitingManager.h"
#include "store/offers/GiftManager.h"
#include "store/offers/FirstGiftExecutor.h"
#include "store/offers/ProgressGiftExecutor.h"
#include "data/services/ITutorialGuide.h"
#include "people/visitors/Visitor.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

using engine::Vector3;

namespace {
// The ship is moved here while a deck is shown. It is not deactivated, so its updates and
// callbacks go on.
const Vector3 kParked(10000.0f, 0.0f, 0.0f);

// Leaves out points that are inactive at the time of the call, and gives an empty list when the
// link is empty.
std::vector<StrollPoint*> ActivePoints(engine::Transform* con) {
  std::vector<StrollPoint*> out;
  if (!con) return out;
  for (StrollPoint* p : con->gameObject()->GetComponentsInChildren<StrollPoint>(false)) out.push_back(p);
  return out;
}
}  // namespace

MaroviaShipCtrl::MaroviaShipCtrl() = default;
MaroviaShipCtrl::~MaroviaShipCtrl() {
  // Only a registered object is taken off the list; left on it, the floor manager would call a
  // destroyed listener.
  if (isInit_) FloorManager::RemoveListenFloorChange(this);
}

std::type_index MaroviaShipCtrl::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(MaroviaShipCtrl, "MaroviaShipCtrl", [](engine::FieldList<MaroviaShipCtrl>& f) {
  f.Link("LoutiEnterPointsCon", &MaroviaShipCtrl::LoutiEnterPointsCon);
  f.Link("LoutiExitPointsCon", &MaroviaShipCtrl::LoutiExitPointsCon);
  f.Link("ExitShipDoorPoint", &MaroviaShipCtrl::ExitShipDoorPoint);
  f.Link("wharfCtrl", &MaroviaShipCtrl::wharfCtrl);
  f.Link("stairsCtrl", &MaroviaShipCtrl::stairsCtrl);
  // The strings are the template's keys, not the member names: this one differs from its member in
  // the first letter.
  f.Link("SurroundingsCtrl", &MaroviaShipCtrl::surroundingsCtrl);
  f.Link("SpecialScenery", &MaroviaShipCtrl::SpecialScenery);
  f.Link("NewOutboardEvent", &MaroviaShipCtrl::NewOutboardEvent);
  f.Link("_maroviaSkin", &MaroviaShipCtrl::_maroviaSkin);
  f.Value("BoundsWidth", &MaroviaShipCtrl::BoundsWidth);
  f.Value("BoundsHeight", &MaroviaShipCtrl::BoundsHeight);
  f.Value("BoundsOffset", &MaroviaShipCtrl::BoundsOffset);
});

// Camera x, y and base size for the ordinary wharf view. The size is not final: SetPortCamera
// scales it by the screen's proportions. PortType::None gets the default frame.
MaroviaShipCtrl::CameraFrame MaroviaShipCtrl::PortFrame(PortType startPort) {
  switch (startPort) {
    case PortType::Melbourne: return {0.04f, 0.46f, 7.1f};
    case PortType::Boston:
    case PortType::Barcelona: return {0.9f, -0.2f, 6.54f};
    case PortType::Amsterdam: return {0.93f, 0.06f, 6.44f};
    case PortType::Venice: return {0.93f, -0.11f, 6.3f};
    default: return {0.93f, -0.11f, 6.44f};
  }
}

// Same layout as PortFrame, but read by the SetPortCamera overload that takes a port; the sizes
// agree and the positions differ.
MaroviaShipCtrl::CameraFrame MaroviaShipCtrl::InvestFrame(PortType portType) {
  switch (portType) {
    case PortType::HongKong: return {4.3f, -1.7f, 6.44f};
    case PortType::Melbourne: return {3.0f, -1.2f, 7.1f};
    case PortType::Boston: return {4.1f, -1.72f, 6.54f};
    case PortType::Barcelona: return {4.0f, -2.0f, 6.54f};
    case PortType::Amsterdam: return {3.6f, -1.6f, 6.44f};
    case PortType::Venice: return {4.0f, -1.72f, 6.3f};
    default: return {4.0f, -1.72f, 6.44f};
  }
}

// Unlike the port frames, these sizes are used as they stand, without scaling by the screen's
// proportions.
MaroviaShipCtrl::CameraFrame MaroviaShipCtrl::EventFrame(SailingEventType type) {
  // Stored as x, y, size.
  switch (type) {
    case SailingEventType::Hot_Air_Balloon: return {0.0f, -0.37f, 7.6f};
    case SailingEventType::Statue: return {0.4f, 1.04f, 9.0f};
    case SailingEventType::Rainbow: return {-0.45f, 0.0f, 9.0f};
    case SailingEventType::Aurora: return {0.5f, 0.14f, 9.0f};
    case SailingEventType::Whale: return {-8.47f, -7.75f, 9.0f};
    case SailingEventType::Sunset_Glow: return {1.57f, -0.55f, 7.68f};
    case SailingEventType::Dolphin: return {-8.19f, -6.45f, 5.68f};
    default: return {-8.47f, 0.3f, EventDefaultSize};
  }
}

// Can run again: the caches and point lists are rebuilt, and the floor listener is registered only
// the first time.
void MaroviaShipCtrl::Init(MaroviaBodyCtrl* body) {
  body_ = body;
  eventPrefabs.clear();
  newEventPrefabs.clear();
  if (thisScope_) {
    _saveModel = thisScope_->Get<MaroviaSaveModel>(false);
    _sceneViewCtrl = thisScope_->Get<SceneViewCtrl>(false);
    _mainUI = MainPanelIn(thisScope_);
    _sailingManager = thisScope_->Get<SailingManager>(false);
  }
  if (!isInit_) FloorManager::ListenFloorChange(this);
  isInit_ = true;
  // Wharf and stairs are initialised before the block below asks them to show a port or unfold.
  if (wharfCtrl) wharfCtrl->Init();
  if (stairsCtrl) stairsCtrl->Init();
  _enterShipPoints = ActivePoints(LoutiEnterPointsCon.Get());
  _exitShipPoints = ActivePoints(LoutiExitPointsCon.Get());
  _waitingExitShipVisitors.clear();
  if (surroundingsCtrl) surroundingsCtrl->Init();
  if (AtWharf()) {
    ShowWharfPort();
    if (stairsCtrl) {
      // A game that starts at the wharf gets the unfolded stairs and open door directly, without
      // the entrance animation that ReachTheWharf plays.
      stairsCtrl->SetStairsUnfold();
      stairsCtrl->SetDoorOpen();
    }
  } else if (wharfCtrl) {
    wharfCtrl->gameObject()->SetActive(false);
  }
  if (_maroviaSkin) _maroviaSkin->Init();
}

bool MaroviaShipCtrl::AtWharf() const {
  return _saveModel && _saveModel->SailingSaveData && _saveModel->SailingSaveData->IsAtWharf;
}

PortType MaroviaShipCtrl::ShownPort() const {
  if (!_saveModel || !_saveModel->SailingSaveData) return PortType::None;
  const auto& s = *_saveModel->SailingSaveData;
  // The start port wins when it is set. With StartPort None and EndPort Venice the result is
  // Venice; with both None it is None.
  return s.StartPort == PortType::None ? s.EndPort : s.StartPort;
}

void MaroviaShipCtrl::ShowWharfPort() {
  if (wharfCtrl) wharfCtrl->DisplayPort(ShownPort());
}

// The ship is moved before any camera is set, because SailingCamera centres its bounds on the
// ship's position and would otherwise place them around the parking spot.
void MaroviaShipCtrl::FloorChange(int32_t cur) {
  if (cur == FloorManager::OutsideFloorId) {
    if (_sceneViewCtrl) {
      _sceneViewCtrl->CancelFocus();
      _sceneViewCtrl->SetAstrict(true);
    }
    transform()->SetPosition(Vector3::zero);
  } else {
    transform()->SetPosition(kParked);
    if (_sceneViewCtrl) {
      _sceneViewCtrl->SetAstrict(false);
      _sceneViewCtrl->ResetBoundLimit();
    }
  }
  // The wharf state alone picks the camera routine; each routine handles the deck floors itself.
  if (AtWharf()) {
    SetPortCamera(cur);
  } else {
    SailingCamera(cur);
  }
}

void MaroviaShipCtrl::SailingCamera(int32_t cur) {
  if (cur != FloorManager::OutsideFloorId) return;
  if (_sailingManager && _sailingManager->IsAtPort()) return;
  if (!_sceneViewCtrl) return;
  _sceneViewCtrl->SetAstrict(false);
  _sceneViewCtrl->LimitZoom(true, gameObject()->name(), false);
  _sceneViewCtrl->SetMainCamera(Vector3(0.0f, 0.0f, -100.0f), 10.0f);
  // With a zero width or height the limit computed earlier is kept and passed on again.
  if (BoundsWidth != 0.0f && BoundsHeight != 0.0f) {
    const Vector3 p = transform()->position();
    const float cx = p.x + BoundsOffset.x, cy = p.y + BoundsOffset.y;
    // Order is min x, min y, max x, max y. A ship at the origin with no offset, width 20 and
    // height 10 gives (-10, -5, 10, 5).
    _boundsLimit = engine::Vector4(cx - BoundsWidth / 2.0f, cy - BoundsHeight / 2.0f, cx + BoundsWidth / 2.0f,
                                   cy + BoundsHeight / 2.0f);
  }
  _sceneViewCtrl->AdjustBoundLimit(_boundsLimit);
}

void MaroviaShipCtrl::SetPortCamera(int32_t cur) {
  // Height over width, in floating point: a 1080 x 2160 screen gives 2. It is updated for the deck
  // floors too, before the early return.
  fRatio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  if (cur != FloorManager::OutsideFloorId) {
    if (_sceneViewCtrl) _sceneViewCtrl->SetAstrict(false);
    return;
  }
  if (_sceneViewCtrl) _sceneViewCtrl->SetAstrict(true);
  transform()->SetLocalRotation(engine::Quaternion::identity);
  transform()->SetLocalScale(Vector3::one);
  const CameraFrame f = PortFrame(_saveModel && _saveModel->SailingSaveData ? _saveModel->SailingSaveData->StartPort
                                                                            : PortType::None);
  // Visible half width is size times width over height, so the ratio cancels out and every screen
  // shows fDefaultRatio * f.size to each side; taller screens only see more vertically.
  const float size = fRatio * fDefaultRatio * f.size;
  PlaceCamera(CameraVectorV3(f.x, f.y, -100.0f, f.size, size), size);
}

// Frames a given port regardless of the floor shown and of the save record. The camera stands at z
// -200 here instead of -100, and the ship's rotation and scale are left alone.
void MaroviaShipCtrl::SetPortCamera(PortType portType) {
  fRatio = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  if (_sceneViewCtrl) _sceneViewCtrl->SetAstrict(true);
  const CameraFrame f = InvestFrame(portType);
  const float size = fRatio * fDefaultRatio * f.size;
  PlaceCamera(CameraVectorV3(f.x, f.y, -200.0f, f.size, size), size);
}

// Goes through the view controller when there is one; the main camera is written directly only
// without it.
void MaroviaShipCtrl::PlaceCamera(Vector3 pos, float size) {
  if (_sceneViewCtrl) {
    _sceneViewCtrl->SetPortMainCameraZ(pos, size);
  } else if (engine::Camera* cam = engine::Camera::main()) {
    cam->transform()->SetPosition(pos);
    cam->orthographicSize = size;
  }
}

// Returns bottom left, bottom right, top left, top right. The orthographic size is half the view's
// height: size 5 and aspect 2 at the origin give half extents 10 and 5, so the first corner is
// (-10, -5).
std::array<Vector3, 4> MaroviaShipCtrl::CalculateOrthoCameraCorners(const engine::Camera& cam) {
  const float h = cam.orthographicSize;
  const float w = h * cam.aspect();
  const engine::Transform* t = cam.transform();
  const Vector3 p = t->position(), right = t->right(), up = t->up();
  return {p - right * w - up * h, p + right * w - up * h, p - right * w + up * h, p + right * w + up * h};
}

// Finds the camera position that keeps the lower edge of the view where it would be at baseSize,
// by measuring that edge at both sizes. For an upright camera with y -0.11, baseSize 6.44 and size
// 7.44 the edge drops from -6.55 to -7.55, so y becomes 0.89 and the edge is back at -6.55.
// Without a camera the position is returned unchanged.
Vector3 MaroviaShipCtrl::CameraVectorV3(float x, float y, float z, float baseSize, float size) {
  engine::Camera* cam = _sceneViewCtrl ? _sceneViewCtrl->GetMainCamera() : engine::Camera::main();
  if (!cam) return Vector3(x, y, z);
  const Vector3 pos(x, y, z);
  // The real camera is used for measuring and is left at the uncorrected position, so the caller
  // has to apply the result. The four corner fields also belong to the uncorrected position.
  cam->transform()->SetPosition(pos);
  cam->orthographicSize = baseSize;
  const float baseBottom = CalculateOrthoCameraCorners(*cam)[0].y;
  cam->orthographicSize = size;
  auto corners = CalculateOrthoCameraCorners(*cam);
  BottomLeft = corners[0];
  BottomRight = corners[1];
  TopLeft = corners[2];
  TopRight = corners[3];
  return Vector3(x, y - (corners[0].y - baseBottom), z);
}

// Fallback for passengers who never arrive: once somebody has boarded, a gap longer than
// CheckInShipTime folds the gangway with those aboard. Every arrival restarts the gap.
void MaroviaShipCtrl::OnUpdate(float deltaTime) {
  if (!_beginInShip) return;
  _checkInShipTimer += deltaTime;
  if (_checkInShipTimer > CheckInShipTime) {
    _checkInShipTimer = 0.0f;
    _beginInShip = false;
    FoldGangway();
  }
}

void MaroviaShipCtrl::FoldGangway() {
  // One sailing per departure: a late arrival after an early fold only comes aboard.
  if (folding_) return;
  folding_ = true;
  // Closed as soon as the fold begins, so a visitor who wants to leave during the animation is not
  // sent down the gangway.
  gangwayOpen_ = false;
  if (!stairsCtrl) {
    BeginSail();
    return;
  }
  engine::Ref<MaroviaShipCtrl> self(this);
  // Sailing starts only when the exit animation reports its end; the reference covers a ship
  // destroyed meanwhile.
  stairsCtrl->ExitAnim([self] {
    if (self) self->BeginSail();
  });
}

// Creates the confirmed recruits at the port, records the departure and schedules the boarding
// walk. With no recruits the gangway is folded at once and no walk is scheduled.
void MaroviaShipCtrl::PrepareSail() {
  // Releases the latch that FoldGangway sets; without this the next departure would never fold the
  // gangway or sail.
  folding_ = false;
  boardedCount_ = 0;
  auto& visitors = VisitorManager::I();
  // A copy: the departure book-keeping clears the record's list.
  std::vector<std::shared_ptr<VisitorInfo>> confirmed;
  if (_saveModel && _saveModel->SolicitingSaveData) confirmed = _saveModel->SolicitingSaveData->ConfirmInfos;
  WhartCtrl* wharf = wharfCtrl.Get();
  visitors.SolicitCreateVisitorsAtPort(confirmed, wharf ? wharf->transform() : nullptr,
                                       wharf ? wharf->GetStandPoints() : std::vector<StrollPoint*>{});
  std::vector<Visitor*> recruits;
  for (auto& v : visitors.NewVisitorsList)
    if (v) recruits.push_back(v.Get());
  if (recruits.empty()) {
    FoldGangway();
  } else {
    for (Visitor* v : recruits) {
      engine::Transform* t = v->transform();
      // Only recruits on the outside floor that still have the plain scale of one are shrunk; a
      // scale set elsewhere is kept.
      if (v->Data && v->Data->Floor == FloorManager::OutsideFloorId && t->localScale() == Vector3::one)
        t->SetLocalScale(Vector3::one * 0.35f);
      visitors.AddAndSaveVisitorInfo(v);
    }
    if (auto* soliciting = thisScope_ ? thisScope_->Get<SolicitingManager>(false) : nullptr)
      soliciting->HandleDepartureVisitors(recruits);
  }
  Send(_mainUI, MainPanelMsg::RefreshCapacity);
  if (_sailingManager) {
    _sailingManager->SetSailMark(true);
    _sailingManager->SetSailCount();
  }
  if (auto* missions = thisScope_ ? IMissions::In(thisScope_, false) : nullptr) missions->AddSailCount();
  if (recruits.empty()) return;
  engine::Ref<MaroviaShipCtrl> self(this);
  // A delay's callback runs every frame: the walk starts once it has run out.
  LTimer::Instance().Delay(LTimerScheme::A(), LTimerKey::VisitorWalkInToShip, CheckInShipTime, [self](LTimerInfo& info) {
    if (!self || !info.Completed) return;
    // The list is read when the delay ends, so it holds the visitors at the port by then. It is a
    // copy because VisitorWalkInToShip empties the manager's list.
    std::vector<Visitor*> list;
    for (auto& v : VisitorManager::I().AtPortVisitorsList)
      if (v) list.push_back(v.Get());
    self->VisitorWalkInToShip(list);
  });
}

void MaroviaShipCtrl::VisitorWalkInToShip(const std::vector<Visitor*>& visitors) {
  // The total must be set before any walk starts, since the arrival callbacks compare their count
  // with it.
  BoardingStarted(static_cast<int32_t>(visitors.size()));
  // Recruits all placed on the decks: no arrival would ever fold the gangway.
  if (visitors.empty()) FoldGangway();
  engine::Ref<MaroviaShipCtrl> self(this);
  for (size_t i = 0; i < visitors.size(); ++i) {
    engine::Ref<Visitor> ref(visitors[i]);
    const int32_t index = static_cast<int32_t>(i);
    visitors[i]->IntoShipWalk(wharfCtrl.Get(), _enterShipPoints, index, [self, ref, index] {
      if (self && ref) self->VisitorBoarded(ref.Get(), index);
    });
  }
  // Emptied so that a later boarding does not send the same visitors up the gangway again.
  VisitorManager::I().AtPortVisitorsList.clear();
}

void MaroviaShipCtrl::BoardingStarted(int32_t passengers) {
  boardingTotal_ = passengers;
  boardedCount_ = 0;
}

// Called once for each finished walk. With 3 passengers the first two arrivals restart the timer
// of OnUpdate, and the third stops it and folds the gangway.
void MaroviaShipCtrl::VisitorBoarded(Visitor* visitor, int32_t index) {
  _checkInShipTimer = 0.0f;
  _beginInShip = true;
  DeckFsmImpl::I().VisitorOutsideToInside(visitor, index);
  ++boardedCount_;
  // Only the first passenger aboard triggers the tutorial step, and only while the manual
  // operation is incomplete.
  if (boardedCount_ == 1 && _saveModel && !_saveModel->IsManualOperationComplete()) {
    if (auto* tutorial = thisScope_ ? ITutorialGuide::In(thisScope_, false) : nullptr) tutorial->ManualOperation();
  }
  if (boardedCount_ == boardingTotal_) {
    _beginInShip = false;
    FoldGangway();
  }
}

// The actual departure, reached through FoldGangway with or without stairs. It switches to floor
// 1, starts the splash, leaves the wharf and refreshes the waves and the main panel.
void MaroviaShipCtrl::BeginSail() {
  _beginInShip = false;
  ++sailsBegun_;
  FloorManager::ChangeFloor(1, true);
  auto* tutorial = thisScope_ ? ITutorialGuide::In(thisScope_, false) : nullptr;
  if (tutorial) tutorial->CheckNewTutorial();
  if (_saveModel && _saveModel->IsManualOperationComplete()) Send(_mainUI, MainPanelMsg::ShowAllMainUI, true);
  if (surroundingsCtrl) surroundingsCtrl->PlayWaveAnim(WaveState::Travel);
  // Visitors still waiting to leave are dropped from the queue, so the next arrival starts with an
  // empty one.
  _waitingExitShipVisitors.clear();
  if (wharfCtrl) wharfCtrl->BeginLeaveWhart();
  if (auto* events = IVoyageEvents::In(thisScope_)) events->BeginNewEvent();
  MaroviaManager::I().ClearAtWharfData();
  if (_sailingManager) _sailingManager->ExitWharf();
  if (body_ && body_->waveControl) body_->waveControl->Refresh();
  Send(_mainUI, MainPanelMsg::RefreshShipping, true);
  MaroviaManager::I().HandleBGM();
  OfferProgressPack(tutorial);
  if (wharfCtrl) wharfCtrl->ReleasePortBuilding();
  // The destination's prefab is requested at departure, which leaves the voyage for loading it.
  if (_saveModel && _saveModel->SailingSaveData && _saveModel->SailingSaveData->EndPort != PortType::None && thisScope_)
    if (auto* assets = thisScope_->Get<AssetsManager>(false)) assets->LoadPortPrefab(_saveModel->SailingSaveData->EndPort);
}

// Offers the pack once, from the second sailing on and outside the tutorial. Registering the gift
// id makes later sailings return early.
void MaroviaShipCtrl::OfferProgressPack(ITutorialGuide* tutorial) {
  GiftManager& gifts = GiftManager::I();
  const int32_t sails = _saveModel && _saveModel->SailingSaveData ? _saveModel->SailingSaveData->SailCount : 0;
  const bool inTutorial = ITutorialGuide::Runs(tutorial);
  if (sails <= 1 || inTutorial || gifts.GetProgressGiftId(GiftManager::gift_sailing_b)) return;
  gifts.IsFirstLockProgressGift = true;
  gifts.AddProgressGiftId(GiftManager::gift_sailing_b, 0);
  if (!thisScope_) return;
  // When the recharge gift is unlocked its panel is shown instead and IsFirstLockProgressGift
  // stays true; otherwise the flag is cleared because the pack itself is shown now.
  if (gifts.IsUnlockGift(GiftType::Gift_Recharge)) {
    if (auto* first = thisScope_->Get<FirstGiftExecutor>(false)) first->Show();
  } else {
    gifts.IsFirstLockProgressGift = false;
    if (auto* pack = thisScope_->Get<ProgressGiftExecutor>(false))
      pack->Show(sys::MakeArgs(std::string(GiftManager::gift_sailing_b)));
  }
}

void MaroviaShipCtrl::ReachTheWharf() {
  ShowWharfPort();
  if (surroundingsCtrl) surroundingsCtrl->PlayWaveAnim(WaveState::ReachTheWharf);
  MaroviaManager::I().ClearAtWharfData();
  // Has to precede the opening: without stairs the callback runs inside this call and sets the
  // flag to true.
  gangwayOpen_ = false;
  engine::Ref<MaroviaShipCtrl> self(this);
  auto opened = [self] {
    if (!self) return;
    self->gangwayOpen_ = true;
    // The flag is already true here, so visitors who come later walk off directly while the queue
    // is being emptied.
    self->WalkOffWaiting();
    Send(self->_mainUI, MainPanelMsg::ShowSettlement);
    Send(self->_mainUI, MainPanelMsg::RefreshSailBtn);
    Send(self->_mainUI, MainPanelMsg::SailingBtnHandTip, true);
  };
  if (stairsCtrl) {
    stairsCtrl->EntranceAnim(opened);
  } else {
    opened();
  }
}

// Takes a visitor who wants to leave and either queues, walks off or pools them. A null or already
// queued visitor is ignored, and one who finds the queue full goes straight back to the pool.
void MaroviaShipCtrl::VisitorAddToWaitingExitShip(Visitor* visitor) {
  if (!visitor) return;
  for (Visitor* v : _waitingExitShipVisitors)
    if (v == visitor) return;
  if (_waitingExitShipVisitors.size() >= MaxWaitingExitShip) {
    VisitorManager::I().Push(visitor);
    return;
  }
  // Queued after the gangway opened (it opens at once without one): it walks off now.
  if (gangwayOpen_) {
    WalkOff(visitor, 0);
    return;
  }
  _waitingExitShipVisitors.push_back(visitor);
}

void MaroviaShipCtrl::WalkOffWaiting() {
  // A copy: a leaver pushed back to the pool by its walk must not change the list being walked.
  const std::vector<Visitor*> waiting = std::move(_waitingExitShipVisitors);
  _waitingExitShipVisitors.clear();
  // The position in the queue is passed as the walk's index, starting at 0.
  for (size_t i = 0; i < waiting.size(); ++i) WalkOff(waiting[i], static_cast<int32_t>(i));
}

void MaroviaShipCtrl::WalkOff(Visitor* visitor, int32_t index) {
  auto& state = MaroviaManager::I();
  engine::Transform* wharf = wharfCtrl ? wharfCtrl->transform() : nullptr;
  engine::Transform* t = visitor->transform();
  if (wharf) t->SetParent(wharf);
  // Read after the change of parent, because a local position is relative to the parent.
  const Vector3 p = t->localPosition();
  // The counter moves the depth in tiny steps: 5 gives z = -1.0095. Leavers with different counter
  // values do not share one depth when they overlap.
  t->SetLocalPosition(Vector3(p.x, p.y, static_cast<float>(state.NextExitVisitor()) * 0.0001f - 1.01f));
  engine::Ref<Visitor> ref(visitor);
  // The visitor returns to the pool when the walk ends, if it still exists.
  visitor->ExitShipWalk(wharfCtrl.Get(), _exitShipPoints, index, nullptr, [ref] {
    if (ref) VisitorManager::I().Push(ref.Get());
  });
}

void MaroviaShipCtrl::LastStairPrepareToExit() {
  if (stairsCtrl) stairsCtrl->LastStairPrepareToExit();
}

// Finds or creates the scene object of an event. The result is null when the event has no
// configuration row or texture name, or when the object is not cached and there is no parent or
// prefab to build it from.
engine::GameObject* MaroviaShipCtrl::EventObject(std::map<std::string, engine::Ref<engine::GameObject>>& cache,
                                                 engine::Transform* parent, SailingEventType type) {
  auto* assets = thisScope_ ? thisScope_->Get<AssetsManager>(false) : nullptr;
  const EventControlDetail* row = assets ? assets->GetEventControlDetail(type) : nullptr;
  if (!row || row->EventTexture.empty()) return nullptr;
  // The key is the texture name, so events with the same texture share one object. A failed
  // creation leaves an empty entry, and the next call tries again.
  engine::Ref<engine::GameObject>& cached = cache[row->EventTexture];
  if (!cached && parent) {
    if (engine::Template* prefab = assets->GetSpecialSceneryPrefab(row->EventTexture).Get()) {
      engine::GameObject* go = prefab->Instantiate(parent);
      go->transform()->SetLocalScale(Vector3::one);
      go->transform()->SetLocalRotation(engine::Quaternion::identity);
      go->transform()->SetLocalPosition(Vector3::zero);
      cached = engine::Ref<engine::GameObject>(go);
    }
  }
  return cached.Get();
}

void MaroviaShipCtrl::ShowNewEvent(SailingEventType sailingEventType) {
  // Cleared before the lookup, so a failed one does not leave the handler of the previous event in
  // place.
  EventContainer = {};
  EventHelicopter = {};
  engine::GameObject* go = EventObject(newEventPrefabs, NewOutboardEvent.Get(), sailingEventType);
  if (!go) {
    engine::Debug::LogWarning("MaroviaShipCtrl: no scene object for the extra-visitor event " +
                              std::to_string(static_cast<int32_t>(sailingEventType)));
    return;
  }
  go->SetActive(true);
  // The type decides which component is looked for and remembered; for other types the object is
  // only made active.
  switch (sailingEventType) {
    case SailingEventType::WoodenBox:
    case SailingEventType::SmallContainer:
    case SailingEventType::LargeContainer:
      if (auto* c = go->GetComponent<Event_Container>()) {
        EventContainer = engine::Ref<Event_Container>(c);
        c->Init(sailingEventType);
      }
      break;
    case SailingEventType::Helicopter:
    case SailingEventType::New_Hot_Air_Balloon:
      if (auto* h = go->GetComponent<Event_Helicopter>()) {
        EventHelicopter = engine::Ref<Event_Helicopter>(h);
        h->Init(sailingEventType);
      }
      break;
    default:
      break;
  }
}

// Brings up the outside view, shows the event's object and glides the camera to its frame. For
// SailingEventType::None no object is shown and the default frame is used.
void MaroviaShipCtrl::SetCameraAnima(SailingEventType sailingEventType) {
  if (!AtWharf()) SetPortCamera(FloorManager::OutsideFloorId);
  FloorManager::ChangeFloor(FloorManager::OutsideFloorId, true);
  // Must follow the floor change: at sea FloorChange goes through SailingCamera, which turns this
  // setting off.
  if (_sceneViewCtrl) _sceneViewCtrl->SetAstrict(true);
  if (sailingEventType != SailingEventType::None)
    if (engine::GameObject* go = EventObject(eventPrefabs, SpecialScenery.Get(), sailingEventType)) go->SetActive(true);
  const CameraFrame f = EventFrame(sailingEventType);
  if (_sceneViewCtrl) _sceneViewCtrl->CancelFocus();
  transform()->SetPosition(Vector3::zero);
  engine::Camera* cam = _sceneViewCtrl ? _sceneViewCtrl->GetMainCamera() : engine::Camera::main();
  if (!cam) return;
  engine::TweenMove(cam->transform(), Vector3(f.x, f.y, -100.0f), EventCameraTime);
  SceneViewCtrl* view = _sceneViewCtrl;
  engine::Ref<engine::Camera> camRef(cam);
  const float target = f.size;
  // The size changes over the same time as the move above, so both end together. The last step
  // writes the exact target instead of the interpolated value.
  TweenTools::ToiL(cam->orthographicSize, target, EventCameraTime, [view, camRef, target](float v, bool done) {
    const float size = done ? target : v;
    if (view) {
      view->SetMainCameraSize(size);
    } else if (camRef) {
      camRef->orthographicSize = size;
    }
  });
}

// Hides all children instead of looking for the current event. The objects stay in the cache, and
// SetCameraAnima can switch them on again.
void MaroviaShipCtrl::HideEventPrefab() {
  if (!SpecialScenery) return;
  for (int32_t i = 0; i < SpecialScenery->childCount(); ++i) SpecialScenery->GetChild(i)->gameObject()->SetActive(false);
}

// The type is ignored: whichever event is given, all objects below the link are hidden.
void MaroviaShipCtrl::HideNewEventPrefab(SailingEventType) {
  if (!NewOutboardEvent) return;
  for (int32_t i = 0; i < NewOutboardEvent->childCount(); ++i)
    NewOutboardEvent->GetChild(i)->gameObject()->SetActive(false);
}

// Switches the ship's outer parts together; the wharf is not among them and keeps its state.
void MaroviaShipCtrl::PortBuildingTranState(bool isShow) {
  if (stairsCtrl) stairsCtrl->gameObject()->SetActive(isShow);
  if (surroundingsCtrl) surroundingsCtrl->gameObject()->SetActive(isShow);
  if (_maroviaSkin) _maroviaSkin->gameObject()->SetActive(isShow);
  if (SpecialScenery) SpecialScenery->gameObject()->SetActive(isShow);
  if (NewOutboardEvent) NewOutboardEvent->gameObject()->SetActive(isShow);
}

}  // namespace Marovia
