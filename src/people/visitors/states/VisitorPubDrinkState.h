#pragma once
// A drinker at the pub (Drink_Pub): PubSitDownMsg (23) sits on the drink place's seat and orders
// from the waiter or through the order bubble; PubOderDrinkMsg (24) drinks for the drink time,
// then frees the place, stands up and goes to pay.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

struct TaskInfo;

class VisitorPubDrinkState : public TouristFSMState {
 public:
  explicit VisitorPubDrinkState(Visitor* visitor);
  ~VisitorPubDrinkState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void SitDown();
  void Drink();
  void EndDrinking();
  float _visitorLocZ = 0.0f;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
