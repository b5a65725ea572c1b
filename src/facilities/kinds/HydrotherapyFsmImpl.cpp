/*
 * Books a massage place or a bathtub for each visitor and queues a walk and a treatment step that
 * name the same place. TryToConsume makes the choice, ToPlace claims the place and starts the
 * tasks, and ToChiar continues after a bath with the rest chair or payment. Free places are read
 * from the building's facility data each time; _idleStates only holds the options of the current
 * choice.
 */
#include "facilities/kinds/HydrotherapyFsmImpl.h"

#include <string>

#include "common/utils/Utils.h"
#include "facilities/kinds/Hydrotherapy.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorBathState.h"
#include "people/visitors/states/VisitorCommonManualState.h"
#include "people/visitors/states/VisitorConvertFloorState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorKneadState.h"
#include "people/visitors/states/VisitorLineUpState.h"
#include "people/visitors/states/VisitorOrderState.h"
#include "people/visitors/states/VisitorPayState.h"
#include "people/visitors/states/VisitorSitBlanketState.h"
#include "people/visitors/states/VisitorWalkState.h"

namespace Marovia {

HydrotherapyFsmImpl::HydrotherapyFsmImpl(Building* building)
    : BuildingFsmImpl(building), _hydrotherapy(dynamic_cast<Hydrotherapy*>(building)) {}
HydrotherapyFsmImpl::~HydrotherapyFsmImpl() = default;

int32_t HydrotherapyFsmImpl::Capacity() {
  if (!_building) return 0;
  return _building->FindFacilityCount(FacilityType::HydrotherapyMassage) +
         _building->FindFacilityCount(FacilityType::HydrotherapyBathtub);
}

// With 2 massage places, 3 bathtubs and an EnterLineUpCount of 4, a ninth visitor gets in (8 < 9)
// and a tenth does not.
bool HydrotherapyFsmImpl::CanEnter() {
  return _building && VisitorCount() < Capacity() + _building->EnterLineUpCount();
}

void HydrotherapyFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<VisitorConvertFloorState>(visitor));
  fsm->Add(std::make_shared<VisitorWalkState>(visitor));
  fsm->Add(std::make_shared<VisitorCommonManualState>(visitor));
  fsm->Add(std::make_shared<VisitorOrderState>(visitor));
  fsm->Add(std::make_shared<VisitorBathState>(visitor));
  fsm->Add(std::make_shared<VisitorKneadState>(visitor));
  fsm->Add(std::make_shared<VisitorSitBlanketState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  fsm->Add(std::make_shared<VisitorLineUpState>(visitor));
  StartVisit(visitor, std::move(fsm));
}

bool HydrotherapyFsmImpl::TryToConsume(Visitor* visitor, bool isLineUp) {
  if (!visitor || !_building) return false;
  visitor->CompleteAllTask();
  _idleStates.clear();
  // A massage also waits for a free bathtub.
  if (_building->FindIdleFacilitiesCount(FacilityType::HydrotherapyBathtub) == 0) return false;
  if (_building->FindIdleFacilitiesCount(FacilityType::HydrotherapyMassage) > 0)
    _idleStates.push_back(VisitorFSMState::Massage_Hydrotherapy);
  // The check above has already found a free bathtub, so the list is never empty and front() below
  // is valid. With no massage place free it holds only the bath; with both free the shuffle
  // decides.
  _idleStates.push_back(VisitorFSMState::Bathtub_Hydrotherapy);
  if (isLineUp) {
    visitor->Leave();
    visitor->Join(_bId);
  } else {
    visitor->AddTask(EntranceTask(visitor));
  }
  Utils::ListRandom(_idleStates);
  if (_idleStates.front() == VisitorFSMState::Massage_Hydrotherapy)
    ToPlace(visitor, FacilityType::HydrotherapyMassage, VisitorFSMState::Massage_Hydrotherapy);
  else
    ToPlace(visitor, FacilityType::HydrotherapyBathtub, VisitorFSMState::Bathtub_Hydrotherapy);
  return true;
}

// The caller must have checked visitor and _building, as TryToConsume does; neither is tested
// here.
void HydrotherapyFsmImpl::ToPlace(Visitor* visitor, FacilityType type, VisitorFSMState step) {
  auto place = _building->FindIdleFacility(type, true, nullptr);
  if (!place) return;
  visitor->AddTask(Step(VisitorFSMState::Walk, VisitorFSMMsg::Enter, _bId, type, place->Id));
  visitor->AddTask(Step(step, VisitorFSMMsg::Enter, _bId, type, place->Id));
  // The place is claimed before PerformTask sets the visitor walking, so a later search for idle
  // places passes it over.
  place->VisitorUse(visitor->Data->Id);
  visitor->PerformTask();
}

void HydrotherapyFsmImpl::ToChiar(Visitor* visitor, int32_t fMark) {
  if (!visitor || !_building) return;
  // The chair is found by name, not by search: fMark 2 gives "ChairP2". A bathtub's visitor
  // therefore never takes the chair of another bathtub.
  const std::string id = std::string(CustomID_Chair) + std::to_string(fMark);
  auto chair = _building->FindFacilityData(FacilityType::HydrotherapyChair, id);
  if (!chair || chair->Status != FacilityStatus::Idle) {
    VisitorPrepareToPay(visitor);
    return;
  }
  // The queue can be called before the chair is claimed, because TryToConsume gives out only
  // massage places and bathtubs.
  NotiVisitorLineUp();
  visitor->CompleteAllTask();
  chair->VisitorUse(visitor->Data->Id);
  visitor->AddTask(Step(VisitorFSMState::Walk, VisitorFSMMsg::Enter, _bId, FacilityType::HydrotherapyChair, id));
  visitor->AddTask(Step(VisitorFSMState::Chiar_Hydrotherapy, VisitorFSMMsg::Enter, _bId, FacilityType::HydrotherapyChair, id));
  visitor->PerformTask();
}

}  // namespace Marovia
