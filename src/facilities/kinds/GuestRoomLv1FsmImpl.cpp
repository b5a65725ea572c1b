/*
 * Builds the visit to a room with a single bed: AddVisitor assembles the state machine, then
 * queues a walk to the entrance, a walk to the bed and the sleep. The machine is handed over by
 * BeginVisit before any task is added, and PerformTask comes last, once the whole queue stands.
 */
#include "facilities/kinds/GuestRoomLv1FsmImpl.h"

#include "data/config/records/FacilityBuffDeatil.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "game/state/MaroviaManager.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorConvertFloorState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorSleepState.h"
#include "people/visitors/states/VisitorWalkState.h"

namespace Marovia {

GuestRoomLv1FsmImpl::GuestRoomLv1FsmImpl(Building* building) : BuildingFsmImpl(building) {}
GuestRoomLv1FsmImpl::~GuestRoomLv1FsmImpl() = default;

// Admission goes by the beds actually placed, not by the Capacity of the level's buff.
bool GuestRoomLv1FsmImpl::CanEnter() { return VisitorCount() < ActualCapacity(); }
int32_t GuestRoomLv1FsmImpl::Capacity() { return _building && _building->Data ? _building->Data->Buff().Capacity : 0; }
int32_t GuestRoomLv1FsmImpl::ActualCapacity() { return _building ? _building->FindFacilityCount(FacilityType::Bed) : 0; }

void GuestRoomLv1FsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor || !_building) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<VisitorConvertFloorState>(visitor));
  fsm->Add(std::make_shared<VisitorWalkState>(visitor));
  fsm->Add(std::make_shared<VisitorSleepState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  BeginVisit(visitor, std::move(fsm));
  // The room's one bed, whatever its status.
  const auto beds = _building->FindTriggers(FacilityType::Bed);
  if (beds.empty()) return;
  // Without an entrance trigger this step is left out and the visitor heads directly for the bed.
  if (BITrigger* entrance = _building->GetEntranceTrigger()) {
    // This walk aims at a position, not a facility, so the entrance's position is converted for
    // the deck and the target floor is set separately.
    auto walk = std::make_shared<TaskInfo>(
        VisitorStateName(VisitorFSMState::Walk), 0, true,
        MaroviaManager::I().GetLocPosInDeck(FloorId(), entrance->transform()->position()), true, PersonDir::None);
    walk->TarFloorId = FloorId();
    visitor->AddTask(walk);
  }
  const std::string& bed = beds.front()->CustomId;
  // Walk and sleep name the same bed id, so the visitor sleeps where the walk ended.
  visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::Walk), 0, _bId, FacilityType::Bed, bed));
  visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::Sleep), 0, _bId, FacilityType::Bed, bed));
  visitor->PerformTask();
}

}  // namespace Marovia
