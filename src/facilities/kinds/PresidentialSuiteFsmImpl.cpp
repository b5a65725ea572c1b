/*
 * Plans a resident's whole visit on arrival. AddVisitor builds the state machine, begins the visit
 * and calls ToNextTask, which queues the walks, climbs and facility steps and then starts the
 * first task. Stairs and FacilityStep only append tasks, so the order of their calls is the order
 * of the visit. Facilities are held while queueing, and a step with no idle facility at that
 * moment is left out, not waited for.
 */
#include "facilities/kinds/PresidentialSuiteFsmImpl.h"

#include "data/config/records/FacilityBuffDeatil.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/PresidentialSuite.h"
#include "game/state/MaroviaManager.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VipRoomStates.h"
#include "people/visitors/states/VisitorBathState.h"
#include "people/visitors/states/VisitorConvertFloorState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorLiftState.h"
#include "people/visitors/states/VisitorLineUpState.h"
#include "people/visitors/states/VisitorPayState.h"
#include "people/visitors/states/VisitorWalkState.h"

namespace Marovia {

using S = VisitorFSMState;
using M = VisitorFSMMsg;

PresidentialSuiteFsmImpl::PresidentialSuiteFsmImpl(Building* building)
    : BuildingFsmImpl(building), _suite(dynamic_cast<PresidentialSuite*>(building)) {}
PresidentialSuiteFsmImpl::~PresidentialSuiteFsmImpl() = default;

// Without building data the capacity is 0, and CanEnter then refuses everyone.
int32_t PresidentialSuiteFsmImpl::Capacity() {
  return _building && _building->Data ? _building->Data->Buff().Capacity : 0;
}
bool PresidentialSuiteFsmImpl::CanEnter() { return VisitorCount() < Capacity(); }

void PresidentialSuiteFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor || !_building) return;
  BuildingFsmImpl::AddVisitor(visitor);
  if (_building->Data) visitor->Data->EnterBuilding(_building->Data->Type, _bId);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<VisitorConvertFloorState>(visitor));
  fsm->Add(std::make_shared<VisitorWalkState>(visitor));
  fsm->Add(std::make_shared<VisitorLineUpState>(visitor));
  fsm->Add(std::make_shared<VipRoomSleepState>(visitor));
  fsm->Add(std::make_shared<VipRoomSofaState>(visitor));
  fsm->Add(std::make_shared<VipRoomYangTaiChairState>(visitor));
  fsm->Add(std::make_shared<VipMaTongState>(visitor));
  fsm->Add(std::make_shared<VipRoomSinkState>(visitor));
  fsm->Add(std::make_shared<VisitorBathState>(visitor));
  fsm->Add(std::make_shared<VisitorLiftState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  // The queued tasks name the states added above, so the machine has to be in place before
  // ToNextTask performs the first task.
  BeginVisit(visitor, std::move(fsm));
  ToNextTask(visitor);
}

void PresidentialSuiteFsmImpl::Stairs(Visitor* visitor, bool up) {
  if (!_suite) return;
  const auto& points = up ? _suite->StairUpTriggers : _suite->StairDownTriggers;
  // An incomplete list queues nothing, not even the walk to the stairs, and the programme carries
  // on with its next step.
  if (points.size() < 3 || !points[0] || !points[1] || !points[2]) return;
  visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(S::Walk), 0, _building->StandALocPos(points[0].Get())));
  struct Move {
    size_t point;
    PersonDir dir;
    float seconds;
  };
  // The first point is reached on foot, the other two by climbing. The flight between foot and
  // middle takes the long time and the one between middle and top the short time, so going up is
  // long then short, and going down short then long.
  const Move moves[2] = {
      up ? Move{1, PersonDir::RigthUp, StairLongTime} : Move{1, PersonDir::LeftDown, StairShortTime},
      up ? Move{2, PersonDir::LeftUp, StairShortTime} : Move{2, PersonDir::LeftDown, StairLongTime},
  };
  for (const Move& m : moves) {
    auto lift = std::make_shared<TaskInfo>(VisitorStateName(S::Lift), static_cast<int32_t>(M::ClimbStairsMsg),
                                           _building->StandALocPos(points[m.point].Get()));
    lift->Dir = m.dir;
    lift->TweenCostTime = m.seconds;
    visitor->AddTask(lift);
  }
}

// Returns false, with nothing queued or held, when no facility of the type is idle.
bool PresidentialSuiteFsmImpl::FacilityStep(Visitor* visitor, FacilityType type, const char* state, int32_t msg) {
  auto facility = _building->FindIdleFacility(type, true, nullptr);
  if (!facility) return false;
  visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(S::Walk), 0, _bId, type, facility->Id));
  auto step = std::make_shared<TaskInfo>(state, msg, _bId, type, facility->Id);
  visitor->AddTask(step);
  // Held from now on, although the resident may arrive much later, so that another resident's
  // programme does not pick the same one.
  facility->VisitorUse(visitor->Data->Id);
  return true;
}

void PresidentialSuiteFsmImpl::ToNextTask(Visitor* visitor) {
  // This walk aims at a position in the deck and names no facility, so the target floor is set on
  // the task separately. Without an entrance trigger the walk is left out.
  if (BITrigger* entrance = _building->GetEntranceTrigger()) {
    auto walk = std::make_shared<TaskInfo>(
        VisitorStateName(S::Walk), 0, true,
        MaroviaManager::I().GetLocPosInDeck(FloorId(), entrance->transform()->position()), true, PersonDir::None);
    walk->TarFloorId = FloorId();
    visitor->AddTask(walk);
  }
  // Returns a temporary string, so a pointer taken from it with c_str() is valid only until the
  // FacilityStep call it is passed to has ended.
  auto name = [](S s) { return VisitorStateName(s); };
  Stairs(visitor, true);
  FacilityStep(visitor, FacilityType::VipRoomSofaFacilityPoint, name(S::VipRoomSofaState).c_str(), static_cast<int32_t>(M::VipGotoSofaMsg));
  FacilityStep(visitor, FacilityType::VipRoomBedFacilityPoint, name(S::VipRoomSleepState).c_str(), static_cast<int32_t>(M::VipSleepMsg));
  FacilityStep(visitor, FacilityType::VipRoomChairFacilityPoint, name(S::VipYangTaiSitState).c_str(),
               static_cast<int32_t>(M::VipYangTaiChairMsg));
  Stairs(visitor, false);
  FacilityStep(visitor, FacilityType::VipRoomBathFacilityPoint, name(S::Bathtub_Hydrotherapy).c_str(), static_cast<int32_t>(M::Enter));
  FacilityStep(visitor, FacilityType::VipRoomMaTongFacilityPoint, name(S::VipMaTongState).c_str(), static_cast<int32_t>(M::VipMaTongMsg));
  // Only this result is kept. Another step left out just shortens the visit: with the bed taken,
  // the resident goes from the sofa to the chair.
  const bool sink = FacilityStep(visitor, FacilityType::VipRoomSinkFacilityPoint, name(S::VipWashState).c_str(),
                                 static_cast<int32_t>(M::VipSinkWashMsg));
  if (!sink) {
    // Only the sink step sends the visitor out: without it the programme ends at the exit.
    if (BITrigger* exit = _building->ExitTrigger.Get()) {
      auto out = std::make_shared<TaskInfo>(VisitorStateName(S::Exit), 0, _building->StandALocPos(exit));
      visitor->AddTask(out);
    }
  }
  // Started last, once the whole programme is queued in order.
  visitor->PerformTask();
}

}  // namespace Marovia
