/*
 * Lays a visitor on a guest-room bed for a timed sleep and then gets it up again. Enter places,
 * turns and animates the visitor and starts the wait; End undoes the turn, stands the visitor up
 * and branches on the room level. Both find the bed through the stored task, and both read the
 * building's flip setting.
 */
#include "people/visitors/states/VisitorSleepState.h"

#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/GuestRoomLv2FsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/GuestRoomPlacement.h"

namespace Marovia {

using A = VisitorAnimState;
using BT = MaroviaCommon::BuildingType;

VisitorSleepState::VisitorSleepState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Sleep);
}
VisitorSleepState::~VisitorSleepState() = default;

void VisitorSleepState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_building || !FsmImpl) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* bed = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  // Without a bed no wait is started, so End is not scheduled from here.
  if (!bed) return;
  _visitor->Leave();
  _visitor->HideShadow(true);
  // A level-2 room places the visitor by the bed's furniture: FMark 0 uses place 0 and any other
  // mark, such as 2, uses place 1. Other rooms use the bed itself, place 0.
  if (_bType == BT::GuestRoomLv2) PlaceUnderDecoration(*_building, _visitor->transform(), FurnitureOf(bed), bed->FMark == 0 ? 0 : 1);
  else PlaceUnderDecoration(*_building, _visitor->transform(), bed, 0);
  const bool flip = _building->Config && _building->Config->Flip;
  if (flip) {
    // Only the animation's transform is turned; the visitor's own transform keeps its rotation.
    if (engine::Transform* anim = _visitor->animCon.Get()) anim->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
  }
  _visitor->PlayAnimation(A::Front_lie, flip, true);
  // Any room type other than level 1 takes the level-2 sleep time.
  const auto timeId = _bType == BT::GuestRoomLv1 ? VisitorFSMState::Sleep_Lv1 : VisitorFSMState::Sleep_Lv2;
  std::weak_ptr<VisitorSleepState> weak = WeakSelf<VisitorSleepState>();
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(timeId)),
      [weak] {
        if (auto s = weak.lock()) s->End();
      },
      nullptr);
}

void VisitorSleepState::End() {
  BITrigger* bed = _building->FindTrigger(_task->CustomId);
  // Reset without checking for a flipped room, since zero is also the right angle for an unturned
  // one.
  if (engine::Transform* anim = _visitor->animCon.Get()) anim->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
  StandUp(bed, bed ? _building->TriggerLocPosZ(bed) : 0.0f, PersonDir::None);
  if (_bType == BT::GuestRoomLv2) {
    const bool flip = _building->Config && _building->Config->Flip;
    _visitor->PlayAnimation(flip ? A::Back_idle : A::Front_idle, flip, true);
    // A level-2 room has further steps for the visitor, so this branch returns before the exit
    // call below.
    if (auto* room = dynamic_cast<GuestRoomLv2FsmImpl*>(FsmImpl)) room->ToNextTask(_visitor, false);
    return;
  }
  _visitor->PlayAnimation(A::Back_idle, true, true);
  FsmImpl->VisitorToExit(_visitor);
}

}  // namespace Marovia
