#pragma once
// The chef cooks one order: the laziness test, then its cooking pose by building type for the
// cook time (1 s before the manual-operation tutorial is done) over its working speed; the dish
// then goes to a free food point and the chef back to idle.
#include <memory>

#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

struct TaskInfo;

class ChefCookState : public EmployeeFSMState {
 public:
  explicit ChefCookState(Marovia::Employee* employee);
  ~ChefCookState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Work() override;

 private:
  void End();
};

}  // namespace Marovia
