#pragma once
// A diner eats the served dish at its chair: the pose and time by restaurant kind (2 s during the
// manual-operation tutorial), started only once a tip event, if one is given, has ended; then the
// chair is free and the diner goes to pay.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

struct TaskInfo;

class VisitorEatState : public TouristFSMState {
 public:
  explicit VisitorEatState(Visitor* visitor);
  ~VisitorEatState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
  // Behaviour-time id of the eating step in a building type.
  static int32_t EatTimeId(MaroviaCommon::BuildingType type);

 private:
  void StartEating(float seconds);
  void EndEating();
  float _oriLocZ = 0.0f;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
