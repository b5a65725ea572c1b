#pragma once
// The rest chair after a bath (Chiar_Hydrotherapy): Enter (0) seats the visitor under a blanket
// for the chair time, then it stands up and goes to pay.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

struct TaskInfo;

class VisitorSitBlanketState : public TouristFSMState {
 public:
  explicit VisitorSitBlanketState(Visitor* visitor);
  ~VisitorSitBlanketState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  float _visitorLocZ = 0.0f;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
