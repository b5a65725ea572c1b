#pragma once
// A basketball game at its hoop. Only its own message counts: the common cancel does not stop the wait.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class ArenaBuildingFsmImpl;
struct TaskInfo;

class VisitorBasketBallState : public TouristFSMState {
 public:
  explicit VisitorBasketBallState(Visitor* visitor);
  ~VisitorBasketBallState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  ArenaBuildingFsmImpl* _fsmImpl = nullptr;
};

}  // namespace Marovia
