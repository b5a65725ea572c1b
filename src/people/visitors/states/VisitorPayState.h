#pragma once
// Paying: the coins are computed when the walk to the pay point starts; there a cashier under its
// cap settles them, otherwise the pay bubble opens. The cashier's CompletePay hands the coins to
// the controller (the cinema and the opera house send the visitor on to the show).
#include <cstdint>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class VisitorPayState : public TouristFSMState {
 public:
  explicit VisitorPayState(Visitor* visitor);
  ~VisitorPayState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
  int32_t Coin() const { return _coin; }

  // Hands the coins of `visitor` to its building's controller.
  static void HandOver(TouristFSMState& state, Visitor* visitor, int32_t coin, bool isManual);

 private:
  BuildingFsmImpl* _fsmImpl = nullptr;
  int32_t _coin = 0;
};

}  // namespace Marovia
