#pragma once
// A foredeck visitor on a deck chair: lies there (mirrored by the chair's mark), then stands up
// and goes on to an activity step or leaves.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class ForedeckFsmImpl;
struct TaskInfo;

class VisitorForedeckSitState : public TouristFSMState {
 public:
  explicit VisitorForedeckSitState(Visitor* visitor);
  ~VisitorForedeckSitState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Resume() override;

 private:
  ForedeckFsmImpl* _fsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
  float _oriLocZ = 0.0f;
};

}  // namespace Marovia
