#pragma once
// A visitor on the level-2 room's sofa (SitOnSofa): Enter (0) seats the visitor at the chosen
// decoration's place for the sofa time, then the room's next step.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

struct TaskInfo;

class VisitorSitOnSofaState : public TouristFSMState {
 public:
  explicit VisitorSitOnSofaState(Visitor* visitor);
  ~VisitorSitOnSofaState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void End();
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
