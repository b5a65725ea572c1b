#pragma once
// A massage in the hydrotherapy room (Massage_Hydrotherapy): Enter (0) lays the visitor on the
// massage place for the massage time, then it stands up and goes to pay.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

struct TaskInfo;

class VisitorKneadState : public TouristFSMState {
 public:
  explicit VisitorKneadState(Visitor* visitor);
  ~VisitorKneadState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  float _visitorLocZ = 0.0f;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
