#pragma once
// A diner sits down at its dining chair and orders: from a waiter when the restaurant has one,
// else through the order bubble for the player.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class VisitorOrderState : public TouristFSMState {
 public:
  explicit VisitorOrderState(Visitor* visitor);
  ~VisitorOrderState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Resume() override;
};

}  // namespace Marovia
