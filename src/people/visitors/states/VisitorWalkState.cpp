/*
 * Turns a walk task into a target and a stop direction, starts the walk, and finishes the task on
 * arrival. The arrival callback shares ownership of the task and refers to the visitor through a
 * checked reference, so it can run long after this handler has returned.
 */
#include "people/visitors/states/VisitorWalkState.h"

#include "data/records/BuildingRecords.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorWalkState::VisitorWalkState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Walk);
}

VisitorWalkState::~VisitorWalkState() = default;

void VisitorWalkState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty()) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!task) return;
  engine::Vector3 target = task->TarPos;
  // Stays None for a plain position, or when the named trigger is not found; the target is then
  // the task's own position.
  PersonDir stop = PersonDir::None;
  if (!task->CustomId.empty() && _building) {
    if (BITrigger* p = _building->FindTrigger(task->CustomId)) {
      stop = p->StandDirA;
      target = task->UseDeckCoord ? MaroviaManager::I().GetLocPosInDeck(task->TarFloorId, p->StandAPos())
                                  : _building->StandALocPos(p);
    }
  }
  Visitor* v = _visitor;
  // Read when the walk starts, not on arrival; -1 stands for no building or no building data.
  const int32_t buildingId = _building && _building->Data ? _building->Data->Id : -1;
  engine::Ref<Visitor> self(v);
  v->Walk(
      target,
      [self, task, buildingId] {
        Visitor* visitor = self.Get();
        if (!visitor) return;
        if (task->EnterBuilding) {
          // The visitor leaves its present grid before it joins the building's.
          visitor->Leave();
          visitor->Join(buildingId);
        }
        visitor->NextTask();
        // The captured task is still valid here even if NextTask has dropped it from the visitor's
        // queue.
        if (task->CompleteCb) task->CompleteCb();
      },
      stop, task->WalkStopAnim);
}

}  // namespace Marovia
