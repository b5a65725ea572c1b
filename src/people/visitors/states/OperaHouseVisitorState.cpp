/*
 * Takes a viewer through ticket, seat and show, driven by three messages. The ticket and the show
 * are timed waits; the seat has no timer, so the viewer stays there until the watch message comes.
 * `_task` holds the latest ticket or seat task, and the end of the show relies on it to find the
 * seat again.
 */
#include "people/visitors/states/OperaHouseVisitorState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/OperaHouseFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;
using M = VisitorFSMMsg;

OperaHouseVisitorState::OperaHouseVisitorState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::OperaHouseVisitorState);
  _fsmImpl = dynamic_cast<OperaHouseFsmImpl*>(FsmImpl);
}

OperaHouseVisitorState::~OperaHouseVisitorState() = default;

void OperaHouseVisitorState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (!_fsmImpl || !_building) return;
  std::weak_ptr<OperaHouseVisitorState> weak = WeakSelf<OperaHouseVisitorState>();
  switch (static_cast<M>(cmd)) {
    case M::OperaHouseFindSeatMsg: {
      _task = datas.empty() ? nullptr : sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
      BITrigger* seat = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
      BITrigger* at = RelatedPoint(seat, 0);
      // Without a seat point the viewer is not seated and the house is not asked whether the show
      // can start.
      if (!at) return;
      SeatOn(at);
      PlayByFacing(at->StandDirA, A::Back_sit, A::Front_sit);
      _fsmImpl->ToCheckCanStartShow(_visitor);
      return;
    }
    case M::OperaHouseTicketMsg:
      _task = datas.empty() ? nullptr : sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
      _visitor->PlayAnimation(A::Back_idle, true, true);
      PerformDelay(
          _fsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::OperaHouseTicketState)),
          [weak] {
            if (auto s = weak.lock()) s->TicketTaken();
          },
          nullptr);
      return;
    // Reads no task from the message: `_task` stays the seat's, which `ShowOver` needs.
    case M::OperaHouseToWatchMsg:
      PerformDelay(
          _fsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::OperaHouseToWatchState)),
          [weak] {
            if (auto s = weak.lock()) s->ShowOver();
          },
          nullptr);
      return;
    default: return;
  }
}

// A missing task or machine skips just the freeing; the viewer still goes on to its next task.
void OperaHouseVisitorState::TicketTaken() {
  if (_task)
    if (auto machine = _building->FindFacilityData(_task->FacilityType, _task->CustomId)) machine->SetIdle();
  _visitor->NextTask();
}

// Without a task the seat is null, and the viewer is still sent to the exit.
void OperaHouseVisitorState::ShowOver() {
  BITrigger* seat = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  // The viewer stands up in the aisle, the seat's second related point.
  StandUpAt(RelatedPoint(seat, 1), PersonDir::LeftDown);
  _fsmImpl->VisitorToExit(_visitor);
}

}  // namespace Marovia
