#pragma once
// A squash game on its court; the common cancel stops its wait.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class ArenaBuildingFsmImpl;
struct TaskInfo;

class VisitorSquashState : public TouristFSMState {
 public:
  explicit VisitorSquashState(Visitor* visitor);
  ~VisitorSquashState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  ArenaBuildingFsmImpl* _fsmImpl = nullptr;
};

}  // namespace Marovia
