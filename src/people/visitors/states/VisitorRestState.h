#pragma once
// A rest in a locker room after an arena game: sits for the rest time, stands up and goes to pay.
// Only its own message counts: the common cancel does not stop the wait.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class ArenaBuildingFsmImpl;
struct TaskInfo;

class VisitorRestState : public TouristFSMState {
 public:
  explicit VisitorRestState(Visitor* visitor);
  ~VisitorRestState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  ArenaBuildingFsmImpl* _fsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
