#pragma once
// A gym machine step: the visitor takes the machine's place, exercises for the machine's
// behaviour time, stands up facing its idle direction and goes on to a rest chair.
#include <memory>

#include "people/fsm/TouristFSMState.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

class GymFsmImpl;
struct TaskInfo;

class VisitorGymMachineState : public TouristFSMState {
 public:
  ~VisitorGymMachineState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  VisitorGymMachineState(Visitor* visitor, VisitorFSMState state, VisitorAnimState anim, PersonDir idleDir);
  // The machine's wait.
  void Resume() override;

 private:
  void Done();

  GymFsmImpl* _fsmImpl = nullptr;
  VisitorFSMState _state;
  VisitorAnimState _anim;
  PersonDir _idleDir;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
