#pragma once
// A foredeck visitor at the railing: may be given a scenery event first (its countdown, then the
// visitor's own), then waits and goes on to an activity step or out. Closing the event ends the
// step at once.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class ForedeckFsmImpl;
struct TaskInfo;

class VisitorForedeckStandState : public TouristFSMState {
 public:
  explicit VisitorForedeckStandState(Visitor* visitor);
  ~VisitorForedeckStandState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Resume() override;

 private:
  void StartWait();
  ForedeckFsmImpl* _fsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
