#pragma once
// A jewelry-store shopper at a chair, a show case or the sofa upstairs: waits there, then rests on
// the sofa when one is free, goes back down after the sofa, or pays. Only its own messages count:
// the common cancel does not stop its wait.
#include <cstdint>
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class JewelryStoreFsmImpl;
struct TaskInfo;

class VisitorJewelryPickUp : public TouristFSMState {
 public:
  explicit VisitorJewelryPickUp(Visitor* visitor);
  ~VisitorJewelryPickUp() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void Leave();
  JewelryStoreFsmImpl* _fsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
  int32_t _visitorState = 0;
  float _visitorLocZ = 0.0f;
};

}  // namespace Marovia
