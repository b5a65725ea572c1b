#pragma once
// The chiropractor's one state ("Idle"), which both works and idles: service (1) massages the
// visitor on the task's bed for the massage time over working speed, with the progress bar (after
// the laziness test), then tells the sauna and idles; Idle (0) takes the home pose.
#include <memory>

#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

struct TaskInfo;

class ChiropractorWorkState : public EmployeeFSMState {
 public:
  explicit ChiropractorWorkState(Marovia::Employee* employee);
  ~ChiropractorWorkState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Work() override;

 private:
  void Massaged();
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
