#pragma once
// An observation-deck visitor seated, lying or at a telescope: waits there, then goes on from a
// seat to a free telescope or leaves. The telescope step is this state's too.
#include <cstdint>
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class ObservationDeckFsmImpl;
struct TaskInfo;

class ObservationDeckSitState : public TouristFSMState {
 public:
  explicit ObservationDeckSitState(Visitor* visitor);
  ~ObservationDeckSitState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void Leave();
  ObservationDeckFsmImpl* _fsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
  float _visitorLocZ = 0.0f;
  int32_t _visitorCurFsmState = 0;
};

// No behaviour of its own: the telescope step belongs to the seat state.
class ObservationDeckTelescopeState {};

}  // namespace Marovia
