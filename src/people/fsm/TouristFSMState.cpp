/*
 * Gives visitor states their shared references and the moves for sitting down and standing up.
 * SeatOn takes the visitor out of the building and hangs it on a trigger point, remembering its
 * depth. StandUpAt and StandUp free the facility in use and meet in RejoinBuilding, which undoes
 * the seating step by step. PlayByFacing picks an animation from the direction.
 */
#include "people/fsm/TouristFSMState.h"

#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/ITutorialGuide.h"
#include "data/services/IVoyageEvents.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "people/visitors/Visitor.h"

namespace Marovia {

// A null visitor is accepted and leaves the state without a building or services; the seating
// methods check for that themselves.
TouristFSMState::TouristFSMState(Visitor* visitor)
    : FSMState(visitor ? engine::Ref<engine::GameObject>(visitor->gameObject()) : nullptr), _visitor(visitor) {
  if (visitor && visitor->Data)
    _building = BuildingManager::I().GetBuilding(static_cast<MaroviaCommon::BuildingType>(visitor->Data->BuildingType),
                                                 visitor->Data->BuildingID, true);
  // The visitor's scope is the game scope; a visitor made without one has none of these.
  Vosk::ILifeScope* scope = visitor ? visitor->ThisScope() : nullptr;
  _eventManager = IVoyageEvents::In(scope);
  _tutorialManager = ITutorialGuide::In(scope);
  _assetsManager = Vosk::Service<AssetsManager>(scope);
  _saveModel = Vosk::Service<MaroviaSaveModel>(scope);
  if (_building) {
    FsmImpl = _building->FsmImpl.get();
    if (_building->Data) _bType = _building->Data->Type;
  }
}

TouristFSMState::~TouristFSMState() = default;

void TouristFSMState::OnHandleMessage(int32_t cmd, const sys::Args& datas) { FSMState::OnHandleMessage(cmd, datas); }

BITrigger* TouristFSMState::RelatedPoint(const BITrigger* point, size_t index) {
  // Gives null for a null point and for an index past the related points, so callers can ask for
  // an optional point without checking the count.
  return point && index < point->Relates.size() ? point->Relates[index].Get() : nullptr;
}

float TouristFSMState::SeatOn(BITrigger* point) {
  if (!_visitor || !point) return _seatLocZ;
  // Read before the visitor changes parent, as the position is zeroed below. A visitor standing at
  // z -1.5 gets -1.5 back on rising, not the seat's 0.
  _seatLocZ = _visitor->transform()->localPosition().z;
  _visitor->Leave();
  _visitor->HideShadow(true);
  _visitor->transform()->SetParent(point->transform(), false);
  _visitor->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  return _seatLocZ;
}

// Finds the facility through the visitor's first task and uses the z saved by SeatOn, so SeatOn
// has to come first on this same state object. An empty task list frees nothing, but the visitor
// still rejoins the building.
void TouristFSMState::StandUpAt(BITrigger* point, PersonDir idleDir) {
  if (!_visitor || !_building) return;
  if (_visitor->Data && !_visitor->Data->TaskInfos.empty()) {
    const auto& task = _visitor->Data->TaskInfos.front();
    if (auto slot = _building->FindFacilityData(task->FacilityType, task->CustomId)) slot->SetIdle();
  }
  RejoinBuilding(point, _seatLocZ, idleDir);
}

// Unlike StandUpAt, finds the facility by the place itself and takes z from the caller, so it
// depends neither on the task list nor on a SeatOn made by this state.
void TouristFSMState::StandUp(BITrigger* place, float z, PersonDir idleDir) {
  if (!_visitor || !_building) return;
  if (place) {
    if (auto slot = _building->FindFacilityData(place)) slot->SetIdle();
  }
  RejoinBuilding(place, z, idleDir);
}

// Requires _visitor and _building to be set; both callers check them first.
void TouristFSMState::RejoinBuilding(BITrigger* point, float z, PersonDir idleDir) {
  _visitor->HideShadow(false);
  _visitor->Join(_building->Data ? _building->Data->Id : _building->bId);
  _visitor->transform()->SetParent(_building->transform(), false);
  if (point) {
    // The spot is applied as a local position, so the building must already be the parent. Its z
    // is replaced by the depth from before sitting; without a point the visitor's local position
    // is not set.
    engine::Vector3 at = _building->StandALocPos(point);
    at.z = z;
    _visitor->transform()->SetLocalPosition(at);
  }
  // None means no idle animation is started, leaving that to the caller.
  if (idleDir != PersonDir::None) _visitor->PlayIdleAnimation(idleDir);
}

void TouristFSMState::PlayByFacing(PersonDir dir, VisitorAnimState back, VisitorAnimState front) {
  if (!_visitor) return;
  // The two upward directions use the back animation and the two downward ones the front; the
  // second argument is true for left. RigthUp thus plays back with false. Any other direction
  // leaves the current animation running.
  switch (dir) {
    case PersonDir::LeftUp: _visitor->PlayAnimation(back, true, true); break;
    case PersonDir::RigthUp: _visitor->PlayAnimation(back, false, true); break;
    case PersonDir::LeftDown: _visitor->PlayAnimation(front, true, true); break;
    case PersonDir::RigthDown: _visitor->PlayAnimation(front, false, true); break;
    default: break;
  }
}

}  // namespace Marovia
