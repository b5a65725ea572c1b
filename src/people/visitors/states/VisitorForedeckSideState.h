#pragma once
// A foredeck visitor sitting at the pool side, then on to an activity step or out.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class ForedeckFsmImpl;
struct TaskInfo;

class VisitorForedeckSideState : public TouristFSMState {
 public:
  explicit VisitorForedeckSideState(Visitor* visitor);
  ~VisitorForedeckSideState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Resume() override;

 private:
  ForedeckFsmImpl* _fsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
  float _oriLocZ = 0.0f;
};

}  // namespace Marovia
