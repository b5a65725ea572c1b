#pragma once
// A viewer in the opera house: collects its ticket at the machine (49), sits down and tells the
// house (51), watches when the show begins (50), then stands up in the aisle and leaves.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class OperaHouseFsmImpl;
struct TaskInfo;

class OperaHouseVisitorState : public TouristFSMState {
 public:
  explicit OperaHouseVisitorState(Visitor* visitor);
  ~OperaHouseVisitorState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void TicketTaken();
  void ShowOver();

  OperaHouseFsmImpl* _fsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
