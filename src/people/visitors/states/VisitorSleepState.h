#pragma once
// A visitor on a guest-room bed (Sleep): Enter (0) lays the visitor on the bed at the chosen
// decoration's place, mirrored rooms rotated by -90 degrees, for the sleep time; the rotation is undone
// before it stands up; then the level-2 room's next step, or out of a level-1 room.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

struct TaskInfo;

class VisitorSleepState : public TouristFSMState {
 public:
  explicit VisitorSleepState(Visitor* visitor);
  ~VisitorSleepState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void End();
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
