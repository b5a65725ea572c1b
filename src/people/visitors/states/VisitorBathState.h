#pragma once
// A visitor in a bathtub (Bathtub_Hydrotherapy), in the hydrotherapy room or the suite: Enter (0)
// seats it in the tub behind the mosaic; in the suite it goes on to the next step after the suite's
// bath time, in the hydrotherapy room to the tub's rest chair after the bath time; in any other
// building it stays seated without a wait.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

struct TaskInfo;

class VisitorBathState : public TouristFSMState {
 public:
  explicit VisitorBathState(Visitor* visitor);
  ~VisitorBathState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void EndBath();
  float _visitorLocZ = 0.0f;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
