#pragma once
// The salesman answers one visitor's consultation: asks the laziness test, then writes for the
// shop's consult time over its working speed and, when the visitor is still in the shop, tells
// the shop the consultation is over. Busy (status 1) only while it writes.
#include <cstdint>

#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class SaleConsultState : public EmployeeFSMState {
 public:
  explicit SaleConsultState(Marovia::Employee* employee);
  ~SaleConsultState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Work() override;

 private:
  void Consulted();
  int32_t _visitorId = 0;
};

}  // namespace Marovia
