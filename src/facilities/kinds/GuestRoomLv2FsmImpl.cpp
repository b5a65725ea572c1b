/*
 * Runs a visit whose steps are chosen one at a time instead of being queued up front. AddVisitor
 * builds the state machine and clears the visitor's RoomDoneStates; ToNextTask then picks the
 * first open step with a facility and starts it, or sends the visitor out. That set lives on the
 * visitor's record, so progress belongs to the visitor, not to this controller.
 */
#include "facilities/kinds/GuestRoomLv2FsmImpl.h"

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
#include "people/visitors/states/VisitorRoomToiletState.h"
#include "people/visitors/states/VisitorSitOnSofaState.h"
#include "people/visitors/states/VisitorSleepState.h"
#include "people/visitors/states/VisitorWalkState.h"

namespace Marovia {

GuestRoomLv2FsmImpl::GuestRoomLv2FsmImpl(Building* building) : BuildingFsmImpl(building) {}
GuestRoomLv2FsmImpl::~GuestRoomLv2FsmImpl() = default;

// Counts the beds rather than using Capacity, which comes from the level's buff.
bool GuestRoomLv2FsmImpl::CanEnter() {
  return _building && VisitorCount() < _building->FindFacilityCount(FacilityType::Bed);
}
int32_t GuestRoomLv2FsmImpl::Capacity() { return _building && _building->Data ? _building->Data->Buff().Capacity : 0; }

void GuestRoomLv2FsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor || !_building) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<VisitorConvertFloorState>(visitor));
  fsm->Add(std::make_shared<VisitorWalkState>(visitor));
  fsm->Add(std::make_shared<VisitorSitOnSofaState>(visitor));
  fsm->Add(std::make_shared<VisitorRoomToiletState>(visitor));
  fsm->Add(std::make_shared<VisitorSleepState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  BeginVisit(visitor, std::move(fsm));
  // Names left from an earlier stay would make ToNextTask skip those steps, so the set is emptied
  // before the first choice.
  visitor->Data->RoomDoneStates.clear();
  ToNextTask(visitor, true);
}

void GuestRoomLv2FsmImpl::ToNextTask(Visitor* visitor, bool firstEnter) {
  if (!visitor || !_building) return;
  // On entry there is no earlier step of this visit to close.
  if (!firstEnter) visitor->CompleteAllTask();
  auto& done = visitor->Data->RoomDoneStates;
  struct Step {
    VisitorFSMState state;
    FacilityType type;
  };
  for (const Step& step : {Step{VisitorFSMState::SitOnSofa, FacilityType::Sofa},
                           Step{VisitorFSMState::Toilet_Lv2, FacilityType::Toilet},
                           Step{VisitorFSMState::Sleep, FacilityType::Bed}}) {
    // The state's name serves both as the key in the done set and as the state of the task queued
    // below.
    const std::string name = VisitorStateName(step.state);
    if (done.count(name)) continue;
    std::shared_ptr<FacilityData> slot;
    if (step.type == FacilityType::Bed) {
      // The bed, whatever its status.
      const auto beds = _building->FindTriggers(FacilityType::Bed);
      if (!beds.empty()) slot = _building->FindFacilityData(beds.front());
    } else {
      slot = _building->FindIdleFacility(step.type, step.type == FacilityType::Toilet, nullptr);
    }
    // A step without a facility is passed over but not marked as done, so a later call tries it
    // again. If the sofa is busy on entry, the visitor takes the toilet first; if the sofa is idle
    // afterwards, it comes next, before the bed.
    if (!slot) continue;
    // Only the first step of a visit goes by way of the entrance; later ones start from where the
    // visitor is.
    BITrigger* entrance = firstEnter ? _building->GetEntranceTrigger() : nullptr;
    if (entrance) {
      auto walk = std::make_shared<TaskInfo>(
          VisitorStateName(VisitorFSMState::Walk), 0, true,
          MaroviaManager::I().GetLocPosInDeck(FloorId(), entrance->transform()->position()), true, PersonDir::None);
      walk->TarFloorId = FloorId();
      visitor->AddTask(walk);
    }
    visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::Walk), 0, _bId, step.type, slot->Id));
    visitor->AddTask(std::make_shared<TaskInfo>(name, 0, _bId, step.type, slot->Id));
    slot->VisitorUse(visitor->Data->Id);
    // Marked when the step starts, not when it ends, and before PerformTask, so a call to
    // ToNextTask from there would not choose it again.
    done.insert(name);
    visitor->PerformTask();
    return;
  }
  // Reached when each step is either done or has no facility at this moment, which can happen on
  // the first call too.
  VisitorToExit(visitor);
}

}  // namespace Marovia
