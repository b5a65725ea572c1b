/*
 * Takes a visitor through a yoga class by messages: Enter seats it and adds it to the gym's yoga
 * list, StartYoga switches the animation, and EndYoga stands it up, completes its tasks and asks
 * the gym for the next sport. EndYoga finds the place again through the task stored at Enter.
 */
#include "people/visitors/states/VisitorYogaState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/GymFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;
using M = VisitorFSMMsg;

VisitorYogaState::VisitorYogaState(Visitor* visitor)
    : TouristFSMState(visitor), _gymFsmImpl(dynamic_cast<GymFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::Yoga);
}

VisitorYogaState::~VisitorYogaState() = default;

void VisitorYogaState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  // The cast in the constructor leaves _gymFsmImpl null for another kind of building logic;
  // messages then get the base handling only.
  if (!_gymFsmImpl || !_building) return;
  switch (static_cast<M>(cmd)) {
    case M::Enter: {
      // Enter without data clears any earlier task, so place stays null.
      _task = datas.empty() ? nullptr : sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
      BITrigger* place = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
      SeatOn(RelatedPoint(place, 0));
      _visitor->HideShadow(false);  // the class keeps its shadows
      _visitor->PlayAnimation(A::Front_idle, false, true);
      _gymFsmImpl->AddVisitorToYogaList(_visitor);
      return;
    }
    case M::StartYoga: _visitor->PlayAnimation(A::Front_jumpingjack, false, true); return;
    case M::EndYoga:
      StandUpAt(_task ? _building->FindTrigger(_task->CustomId) : nullptr, PersonDir::LeftDown);
      _visitor->CompleteAllTask();
      _gymFsmImpl->AfterYogaPushNextSport(_visitor);
      return;
    default: return;
  }
}

}  // namespace Marovia
