/*
 * Seats a visitor on a guest room's toilet behind a mosaic, waits, then restores it and asks the
 * room for the next step. Enter does the setup and the delay calls End, which reverses it. Both
 * find the toilet by the stored task's CustomId, so _task has to stay set for the whole wait.
 */
#include "people/visitors/states/VisitorRoomToiletState.h"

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

namespace Marovia {

using A = VisitorAnimState;

VisitorRoomToiletState::VisitorRoomToiletState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Toilet_Lv2);
}
VisitorRoomToiletState::~VisitorRoomToiletState() = default;

void VisitorRoomToiletState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  // Reads the controller from the visitor again on each message, so the checks and the delay below
  // use the current one.
  FsmImpl = dynamic_cast<BuildingFsmImpl*>(_visitor->FsmImpl());
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_building || !FsmImpl) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* toilet = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  if (!toilet) return;
  _visitor->HideShadow(true);
  _visitor->Leave();
  // The visitor goes under the toilet's parent, not the toilet itself, so the offset is in the
  // parent's space. Without a parent it is not moved, but the pose, mosaic and wait go on.
  if (engine::Transform* parent = toilet->transform()->parent()) {
    _visitor->transform()->SetParent(parent, false);
    _visitor->transform()->SetLocalPosition({0.141f, -0.152f, 0.0f});
  }
  _visitor->PlayAnimation(A::Front_sit, false, true);
  _visitor->ShowMosaic(true, {-0.005f, -0.012f, -0.000004f}, 0.54f);
  std::weak_ptr<VisitorRoomToiletState> weak = WeakSelf<VisitorRoomToiletState>();
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::Toilet_Lv2)),
      [weak] {
        if (auto s = weak.lock()) s->End();
      },
      nullptr);
}

void VisitorRoomToiletState::End() {
  BITrigger* toilet = _building->FindTrigger(_task->CustomId);
  _visitor->ShowMosaic(false, {}, 0.0f);
  // The z passed here is read while the visitor is still seated, before StandUp changes anything.
  StandUp(toilet, _visitor->transform()->localPosition().z, PersonDir::None);
  _visitor->PlayAnimation(A::Front_idle, false, true);
  if (auto* room = dynamic_cast<GuestRoomLv2FsmImpl*>(FsmImpl)) room->ToNextTask(_visitor, false);
}

}  // namespace Marovia
