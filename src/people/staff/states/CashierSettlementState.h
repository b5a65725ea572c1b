#pragma once
// The cashier settles one payer: the building's pay time over its working speed, the coins shown
// over its head; then it is idle again and the payer, if still there, completes its payment.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class CashierSettlementState : public EmployeeFSMState {
 public:
  explicit CashierSettlementState(Marovia::Employee* employee);
  ~CashierSettlementState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;
  int32_t Coin() const { return _coin; }

 private:
  void End();
  int32_t _coin = 0;
};

}  // namespace Marovia
