/*
 * Carries a visitor along lifts and stairs with one tween at a time. A lift or stairs message
 * picks an animation from the building level or the task's direction and calls Move, whose
 * completion callback sends the visitor to its next task. ForceExit and the destructor both end
 * the running tween through Kill.
 */
#include "people/visitors/states/VisitorLiftState.h"

#include "data/records/BuildingRecords.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformShortcuts.h"
#include "facilities/core/Building.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;
using M = VisitorFSMMsg;

VisitorLiftState::VisitorLiftState(Visitor* visitor) : TouristFSMState(visitor), _fsmImpl(FsmImpl) {
  Name = VisitorStateName(VisitorFSMState::Lift);
}

VisitorLiftState::~VisitorLiftState() { Kill(); }

void VisitorLiftState::Kill() {
  if (_tweener) _tweener->Kill();
  _tweener.reset();
}

void VisitorLiftState::Move(const TaskInfo& task, float duration) {
  Kill();
  engine::Transform* t = _visitor->transform();
  // Keeps the current local z: from (1, 2, 5) with a TarPos of (4, 6) the move ends at (4, 6, 5).
  const engine::Vector3 to{task.TarPos.x, task.TarPos.y, t->localPosition().z};
  // The callback tests this reference because the visitor may be gone when the tween completes.
  engine::Ref<Visitor> self(_visitor);
  _tweener = engine::TweenLocalMove(t, to, duration)
                 ->SetEase(engine::Ease::Linear)
                 ->SetId(engine::TweenId(MaroviaManager::AnimKey))
                 ->SetTimeScale(MaroviaManager::I().GameSpeed)
                 ->OnComplete([self] {
                   if (Visitor* v = self.Get()) v->NextTask();
                 });
}

void VisitorLiftState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  // Tested before the check for empty arguments, so a ForceExit without data still stops the
  // tween.
  if (cmd == static_cast<int32_t>(M::ForceExit)) {
    Kill();
    return;
  }
  if (datas.empty()) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!task) return;
  // Without building data the level counts as 0, which gives the walking animations both ways.
  const int32_t level = _building && _building->Data ? _building->Data->Level : 0;
  switch (static_cast<M>(cmd)) {
    case M::LiftUp:
      // The limits differ by direction: at level 4 the visitor idles going up but walks coming
      // down, and from level 5 it idles both ways.
      _visitor->PlayAnimation(level < 4 ? A::Back_walk : A::Back_idle, false, true);
      Move(*task, LiftDuration);
      return;
    case M::LiftDown:
      _visitor->PlayAnimation(level < 5 ? A::Front_walk : A::Front_idle, true, true);
      Move(*task, LiftDuration);
      return;
    case M::ClimbStairsMsg:
      _visitor->Leave();
      switch (static_cast<int32_t>(task->Dir)) {
        case 1: _visitor->PlayAnimation(A::Back_walk, true, true); break;
        case 2: _visitor->PlayAnimation(A::Back_walk, false, true); break;
        case 3: _visitor->PlayAnimation(A::Front_walk, true, true); break;
        case 4: _visitor->PlayAnimation(A::Front_walk, false, true); break;
        // Any other direction keeps the current animation, and the move below still runs.
        default: break;
      }
      Move(*task, task->TweenCostTime);
      return;
    default:
      return;
  }
}

}  // namespace Marovia
