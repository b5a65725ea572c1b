#pragma once
// Riding a lift or climbing stairs: a linear move of the visitor's local position to the task's
// target at its depth, at the game speed and under the game's pause ("ANIMKEY"); a new move kills
// the running one, and ForceExit stops it.
#include "engine/tween/Tweener.h"
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

struct TaskInfo;

class VisitorLiftState : public TouristFSMState {
 public:
  static constexpr float LiftDuration = 5.6f;

  explicit VisitorLiftState(Visitor* visitor);
  ~VisitorLiftState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void Move(const TaskInfo& task, float duration);
  void Kill();

  BuildingFsmImpl* _fsmImpl = nullptr;
  engine::TweenerPtr _tweener;
};

}  // namespace Marovia
