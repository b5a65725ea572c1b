#include "people/fsm/TouristFSMState.h"

#include "data/records/BuildingRecords.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "engine/core/GameObject.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"

namespace Marovia {

TouristFSMState::TouristFSMState(Visitor* visitor)
    : FSMState(visitor ? engine::Ref<engine::GameObject>(visitor->gameObject()) : nullptr), _visitor(visitor) {
  if (visitor && visitor->Data)
    _building = BuildingManager::I().GetBuilding(static_cast<MaroviaCommon::BuildingType>(visitor->Data->BuildingType),
                                                 visitor->Data->BuildingID, true);
  MaroviaManager& m = MaroviaManager::I();
  _eventManager = m.EventManager_;
  _tutorialManager = m.TutorialManager_;
  _assetsManager = m.AssetsManager_;
  _saveModel = m.SaveModel;
  if (_building) {
    FsmImpl = _building->FsmImpl.get();
    if (_building->Data) _bType = _building->Data->Type;
  }
}

TouristFSMState::~TouristFSMState() = default;

BITrigger* TouristFSMState::SeatOf(BITrigger* place) {
  return place && !place->Relates.empty() ? place->Relates.front().Get() : nullptr;
}

float TouristFSMState::SeatOn(BITrigger* seat) {
  const float z = _visitor->transform()->localPosition().z;
  _visitor->Leave();
  _visitor->HideShadow(true);
  if (seat) {
    _visitor->transform()->SetParent(seat->transform(), false);
    _visitor->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
  }
  return z;
}

void TouristFSMState::StandUp(BITrigger* place, float z, PersonDir idleDir) {
  if (!_building) return;
  if (place) {
    if (auto slot = _building->FindFacilityData(place)) slot->SetIdle();
  }
  _visitor->HideShadow(false);
  _visitor->Join(_building->Data ? _building->Data->Id : _building->bId);
  _visitor->transform()->SetParent(_building->transform(), false);
  if (place) {
    engine::Vector3 at = _building->StandALocPos(place);
    at.z = z;
    _visitor->transform()->SetLocalPosition(at);
  }
  if (idleDir != PersonDir::None) _visitor->PlayIdleAnimation(idleDir);
}

void TouristFSMState::OnHandleMessage(int32_t cmd, const sys::Args& datas) { FSMState::OnHandleMessage(cmd, datas); }

}  // namespace Marovia
