#pragma once
// A visitor on the level-2 room's toilet (Toilet_Lv2): Enter (0) seats the visitor behind the
// mosaic for the toilet time, then the room's next step.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

struct TaskInfo;

class VisitorRoomToiletState : public TouristFSMState {
 public:
  explicit VisitorRoomToiletState(Visitor* visitor);
  ~VisitorRoomToiletState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void End();
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
