#pragma once
// The dealer deals a poker round: busy, asks the laziness test, deals for its working time, then
// goes idle and ends the round.
#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

class DealerLicensingState : public EmployeeFSMState {
 public:
  explicit DealerLicensingState(Marovia::Employee* employee);
  ~DealerLicensingState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Work() override;

 private:
  void Dealt();
};

}  // namespace Marovia
