#pragma once
// A shopper at the counter: walks to the consult point and hands itself to the salesman, or, in a
// shop without one, shows the enter-shop bubble for the player.
#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class VisitorConsultState : public TouristFSMState {
 public:
  explicit VisitorConsultState(Visitor* visitor);
  ~VisitorConsultState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void Arrived();
};

}  // namespace Marovia
