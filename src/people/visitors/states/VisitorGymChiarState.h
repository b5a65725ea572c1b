#pragma once
// A gym rest chair: the visitor sits for the rest time, stands up facing by the chair's mark and
// goes to pay.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class GymFsmImpl;
struct TaskInfo;

class VisitorGymChiarState : public TouristFSMState {
 public:
  explicit VisitorGymChiarState(Visitor* visitor);
  ~VisitorGymChiarState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void Rested();

  GymFsmImpl* _fsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
