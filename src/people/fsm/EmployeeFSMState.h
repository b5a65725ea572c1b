#pragma once
// Base of every staff state, with the laziness test: when work arrives (JudgeWork) a building
// without a manager whose laziness trigger is set may keep its staff member idle. The trigger is
// consumed by the first draw that succeeds; only one staff member on the ship idles at a time
// (BuildingManager::BeingLazyEId), and ContinueWork wakes it.
#include "common/enums/GameEnums.h"
#include "people/fsm/FSMState.h"

namespace Vosk {
class UIExecutor;
}  // namespace Vosk

namespace Marovia {

class Building;
class BuildingFsmImpl;
class Employee;
class MaroviaSaveModel;

class EmployeeFSMState : public FSMState {
 public:
  explicit EmployeeFSMState(Marovia::Employee* employee);
  ~EmployeeFSMState() override;

  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

  Marovia::Employee* Employee = nullptr;
  Marovia::Building* Building = nullptr;
  MaroviaSaveModel* SaveModel = nullptr;
  Vosk::UIExecutor* MainUI = nullptr;
  BuildingFsmImpl* FsmImpl = nullptr;
  MaroviaCommon::BuildingType BType = MaroviaCommon::BuildingType::MaroviaBody;

 protected:
  void JudgeWork();
  // The base ends this employee's laziness; staff states call it first, then start working.
  virtual void Work();
};

}  // namespace Marovia
