/*
 * Seats a bather behind the mosaic, picks the wait by building type and ends the bath when the
 * delay runs out. Enter keeps the task and the depth returned by SeatOn, because EndBath looks the
 * tub up again by the task's id and hands that depth to StandUp.
 */
#include "people/visitors/states/VisitorBathState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/HydrotherapyFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;
using BT = MaroviaCommon::BuildingType;

VisitorBathState::VisitorBathState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Bathtub_Hydrotherapy);
}
VisitorBathState::~VisitorBathState() = default;

void VisitorBathState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_building || !FsmImpl) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!_task) return;
  // The task's id names the tub; the visitor sits on the tub's related point 0. A null seat still
  // goes to SeatOn, and just the sitting pose is skipped.
  BITrigger* seat = RelatedPoint(_building->FindTrigger(_task->CustomId), 0);
  _visitorLocZ = SeatOn(seat);
  if (seat) {
    if (seat->StandDirA == PersonDir::LeftDown) _visitor->PlayAnimation(A::Front_sit, true, true);
    else if (seat->StandDirA == PersonDir::RigthDown) _visitor->PlayAnimation(A::Front_sit, false, true);
  }
  _visitor->ShowMosaic(true, {-0.005f, -0.012f, -0.000004f}, 0.73f);
  int32_t timeId = 0;
  // State enum values double as time ids here, so renumbering those states would change which bath
  // time is looked up.
  if (_bType == BT::PresidentialSuite) timeId = static_cast<int32_t>(VisitorFSMState::VipBathRoom);
  else if (_bType == BT::Hydrotherapy) timeId = static_cast<int32_t>(VisitorFSMState::Bathtub_Hydrotherapy);
  else return;
  std::weak_ptr<VisitorBathState> weak = WeakSelf<VisitorBathState>();
  PerformDelay(
      FsmImpl->CalcBehaviorTime(timeId),
      [weak] {
        if (auto s = weak.lock()) s->EndBath();
      },
      nullptr);
}

void VisitorBathState::EndBath() {
  BITrigger* tub = _building->FindTrigger(_task->CustomId);
  _visitor->ShowMosaic(false, {}, 0.0f);
  if (_bType == BT::PresidentialSuite) {
    StandUp(tub, _visitorLocZ, PersonDir::None);
    _visitor->NextTask();
    return;
  }
  // The tub's mark tells ToChiar which tub was left; a tub that is not found counts as mark 0.
  StandUp(tub, _visitorLocZ, PersonDir::RigthDown);
  if (auto* hydro = dynamic_cast<HydrotherapyFsmImpl*>(_visitor->FsmImpl()))
    hydro->ToChiar(_visitor, tub ? tub->FMark : 0);
}

}  // namespace Marovia
