#pragma once
// A shopper in a fitting room: out of sight for the try-on time, then out of the room and on to pay.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class ClothingShopFsmImpl;
struct TaskInfo;

class VisitorWearState : public TouristFSMState {
 public:
  explicit VisitorWearState(Visitor* visitor);
  ~VisitorWearState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void Worn();
  ClothingShopFsmImpl* _fsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
  float _visitorZ = 0.0f;
};

}  // namespace Marovia
