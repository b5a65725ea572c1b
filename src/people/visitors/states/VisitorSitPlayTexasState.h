#pragma once
// A visitor at the poker table: sits and waits for the round (20), plays when it is dealt (21),
// and when it ends (22) stands up beside the seat and asks for its next game.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class YLZXFsmImpl;
struct TaskInfo;

class VisitorSitPlayTexasState : public TouristFSMState {
 public:
  explicit VisitorSitPlayTexasState(Visitor* visitor);
  ~VisitorSitPlayTexasState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  YLZXFsmImpl* _ylzxfsmImpl = nullptr;
};

}  // namespace Marovia
