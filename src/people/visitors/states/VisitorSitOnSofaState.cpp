/*
 * Seats a visitor on a guest room sofa for a set time, then stands it up and passes it to the
 * room's next task. Enter detaches the visitor with Leave, hides its shadow and places it by the
 * sofa's furniture; End runs after the delay. The stored task links the two halves, since End
 * finds the sofa again by its CustomId.
 */
#include "people/visitors/states/VisitorSitOnSofaState.h"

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

VisitorSitOnSofaState::VisitorSitOnSofaState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::SitOnSofa);
}
VisitorSitOnSofaState::~VisitorSitOnSofaState() = default;

void VisitorSitOnSofaState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_building || !FsmImpl) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* sofa = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  if (!sofa) return;
  _visitor->Leave();
  _visitor->HideShadow(true);
  // FMark picks the spot: 0 gives 0 and any other value gives 1, so an FMark of 3 also gives 1.
  PlaceUnderDecoration(*_building, _visitor->transform(), FurnitureOf(sofa), sofa->FMark == 0 ? 0 : 1);
  // A building without Config counts as not flipped, which makes the animation's first flag true.
  const bool flip = _building->Config && _building->Config->Flip;
  _visitor->PlayAnimation(A::Back_sit, !flip, true);
  std::weak_ptr<VisitorSitOnSofaState> weak = WeakSelf<VisitorSitOnSofaState>();
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::SitOnSofa_Lv2)),
      [weak] {
        if (auto s = weak.lock()) s->End();
      },
      nullptr);
}

void VisitorSitOnSofaState::End() {
  BITrigger* sofa = _building->FindTrigger(_task->CustomId);
  // The depth comes from the sofa's trigger, or is 0 when the sofa is not found.
  StandUp(sofa, sofa ? _building->TriggerLocPosZ(sofa) : 0.0f, PersonDir::None);
  auto* room = dynamic_cast<GuestRoomLv2FsmImpl*>(FsmImpl);
  if (!room) return;
  _visitor->PlayAnimation(A::Back_idle, true, true);
  room->ToNextTask(_visitor, false);
}

}  // namespace Marovia
