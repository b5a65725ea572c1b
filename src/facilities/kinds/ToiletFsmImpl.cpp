/*
 * Takes a visitor from door to cubicle to basin to exit by queueing tasks for a state machine made
 * on admission. AddVisitor queues everything up to the end of the cubicle visit in one batch.
 * VisitorToWash picks up from there, and VisitorToExit closes the visit whether or not a basin was
 * found.
 */
#include "facilities/kinds/ToiletFsmImpl.h"

#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/Toilet.h"
#include "game/state/MaroviaManager.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorConvertFloorState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorLineUpState.h"
#include "people/visitors/states/VisitorToiletState.h"
#include "people/visitors/states/VisitorWalkState.h"
#include "people/visitors/states/VisitorWashState.h"

namespace Marovia {

// Mirroring is read once, here, to pick the door and exit triggers. Either may end up empty:
// without a door the walk to it is left out, and without an exit the base class's way out is used.
ToiletFsmImpl::ToiletFsmImpl(Building* building)
    : BuildingFsmImpl(building), _toilet(dynamic_cast<Toilet*>(building)) {
  const bool flip = _toilet && _toilet->IsFlip();
  if (_building) {
    _door = engine::Ref<BITrigger>(_building->FindTrigger(flip ? CustomId_Door2 : CustomId_Door1));
    _exit = engine::Ref<BITrigger>(_building->FindTrigger(flip ? CustomId_Exit2 : CustomId_Exit1));
  }
}

ToiletFsmImpl::~ToiletFsmImpl() = default;

// Cubicles set the limit, basins play no part: with 4 cubicles a visitor is admitted while
// VisitorCount is 3 or less.
bool ToiletFsmImpl::CanEnter() { return VisitorCount() < Capacity(); }

int32_t ToiletFsmImpl::Capacity() { return _building ? _building->FindFacilityCount(FacilityType::Toilet) : 0; }

void ToiletFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<VisitorConvertFloorState>(visitor));
  fsm->Add(std::make_shared<VisitorWalkState>(visitor));
  fsm->Add(std::make_shared<VisitorToiletState>(visitor));
  fsm->Add(std::make_shared<VisitorWashState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  fsm->Add(std::make_shared<VisitorLineUpState>(visitor));
  // The machine is handed over before VisitorToToilet, which ends by starting the first queued
  // task.
  BeginVisit(visitor, std::move(fsm));
  VisitorToToilet(visitor);
}

void ToiletFsmImpl::VisitorToToilet(Visitor* visitor) {
  // With no idle cubicle nothing is queued here, not even the walk to the door.
  auto cubicle = _building ? _building->FindIdleFacility(FacilityType::Toilet, true, nullptr) : nullptr;
  if (!cubicle) return;
  if (BITrigger* door = _door.Get()) {
    // The door is given as a position in the deck's space rather than as a facility, so the floor
    // has to be set on the task separately.
    auto walk = std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::Walk), 0, true,
                                           MaroviaManager::I().GetLocPosInDeck(FloorId(), door->transform()->position()),
                                           true, PersonDir::None);
    walk->TarFloorId = FloorId();
    visitor->AddTask(walk);
  }
  const std::string& id = cubicle->Id;
  visitor->AddTask(Step(VisitorFSMState::Walk, VisitorFSMMsg::Enter, _bId, FacilityType::Toilet, id));
  // Three tasks for the same state, told apart only by their message; their order is the order of
  // the cubicle visit.
  visitor->AddTask(Step(VisitorFSMState::Toilet, VisitorFSMMsg::Enter, _bId, FacilityType::Toilet, id));
  visitor->AddTask(Step(VisitorFSMState::Toilet, VisitorFSMMsg::Toilet, _bId, FacilityType::Toilet, id));
  visitor->AddTask(Step(VisitorFSMState::Toilet, VisitorFSMMsg::Exit, _bId, FacilityType::Toilet, id));
  cubicle->VisitorUse(visitor->Data->Id);
  visitor->PerformTask();
}

void ToiletFsmImpl::ShowToiletDoor(const std::string& customId, bool show, bool enter) {
  if (_toilet) _toilet->ShowToiletDoor(customId, show, enter);
}

void ToiletFsmImpl::VisitorToWash(Visitor* visitor, FacilityType fType, const std::string& customId) {
  if (!visitor || !_building) return;
  // Freed before the search for a basin, so the cubicle is released on the unwashed way out too.
  if (auto cubicle = _building->FindFacilityData(fType, customId)) cubicle->SetIdle();
  auto basin = _building->FindIdleFacility(FacilityType::Wash, false, nullptr);
  if (!basin) {
    // A walk to no basin has no target: leave unwashed.
    VisitorToExit(visitor);
    return;
  }
  // Old tasks are dropped only once a basin is found, and the basin is claimed before the walk to
  // it starts.
  visitor->CompleteAllTask();
  visitor->AddTask(Step(VisitorFSMState::Walk, VisitorFSMMsg::Enter, _bId, FacilityType::Wash, basin->Id));
  visitor->AddTask(Step(VisitorFSMState::Wash, VisitorFSMMsg::Enter, _bId, FacilityType::Wash, basin->Id));
  basin->VisitorUse(visitor->Data->Id);
  visitor->PerformTask();
}

void ToiletFsmImpl::VisitorToExit(Visitor* visitor) {
  BITrigger* exit = _exit.Get();
  // A null visitor also goes to the base class, so nothing below has to check for one.
  if (!visitor || !exit || !_building) {
    BuildingFsmImpl::VisitorToExit(visitor);
    return;
  }
  auto task = std::make_shared<TaskInfo>();
  task->FsmStateName = VisitorStateName(VisitorFSMState::Exit);
  task->TarPos = _building->StandALocPos(exit);
  visitor->AddNewTask(task);
  visitor->PerformTask();
}

}  // namespace Marovia
