#pragma once
// A visitor at a game machine: plays standing for the machine's time, frees it and asks the entertainment centre for its next game.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class YLZXFsmImpl;
struct TaskInfo;

class VisitorSitPlayGameState : public TouristFSMState {
 public:
  explicit VisitorSitPlayGameState(Visitor* visitor);
  ~VisitorSitPlayGameState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  YLZXFsmImpl* _ylzxfsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
