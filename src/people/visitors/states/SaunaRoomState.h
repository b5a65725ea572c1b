#pragma once
// A visitor in the sauna room (SaunaRoomState), seated on the first related point of its task's
// place for each message: changing (53) and the seat (54) are timed waits; after the seat a free
// massage bed is taken, else the visitor pays; lying on the bed (55) asks for the massage and waits
// without a timer until the massage ends (56), then the visitor pays.
#include <cstdint>
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class SaunaRoomFsmImpl;
struct TaskInfo;

class SaunaRoomState : public TouristFSMState {
 public:
  explicit SaunaRoomState(Visitor* visitor);
  ~SaunaRoomState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void NextStep();
  SaunaRoomFsmImpl* _fsmImpl = nullptr;
  float _visitorLocZ = 0.0f;
  int32_t _visitorCurFsmState = 0;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
