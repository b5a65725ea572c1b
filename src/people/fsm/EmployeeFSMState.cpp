/*
 * Gives staff states their shared references and decides whether arriving work is done or idled
 * away. JudgeWork either calls Work or marks the employee lazy and shows it in the main panel. A
 * later ContinueWork message leads back to Work, which releases the ship-wide lazy slot. Derived
 * states override Work, so both paths reach their version.
 */
#include "people/fsm/EmployeeFSMState.h"

#include "common/utils/Utils.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "engine/core/GameObject.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/Send.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UIExecutor.h"
#include "people/fsm/CommonFSMMsg.h"
#include "people/staff/Employee.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

// A null employee is accepted and leaves the pointers null. Without a building or its record,
// BType keeps its MaroviaBody default.
EmployeeFSMState::EmployeeFSMState(Marovia::Employee* employee)
    : FSMState(employee ? engine::Ref<engine::GameObject>(employee->gameObject()) : nullptr), Employee(employee) {
  if (employee && employee->Data)
    Building = BuildingManager::I().GetBuilding(static_cast<MaroviaCommon::BuildingType>(employee->Data->BuildingType),
                                                employee->Data->BuildingID, true);
  // The staff member's scope is the game scope; one made without a scope has none of these.
  Vosk::ILifeScope* scope = employee ? employee->ThisScope() : nullptr;
  SaveModel = Vosk::Service<MaroviaSaveModel>(scope);
  MainUI = MainPanelIn(scope);
  if (Building) {
    FsmImpl = Building->FsmImpl.get();
    if (Building->Data) BType = Building->Data->Type;
  }
}

EmployeeFSMState::~EmployeeFSMState() = default;

void EmployeeFSMState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  FSMState::OnHandleMessage(cmd, datas);
  // LazyMark guards the wake-up: a ContinueWork sent to an employee who is not idling is ignored
  // and does not start Work again.
  if (cmd == static_cast<int32_t>(CommonFSMMsg::ContinueWork) && Employee && Employee->LazyMark) {
    Employee->HideLazinessIcon(true);
    Work();
  }
}

void EmployeeFSMState::JudgeWork() {
  BuildingManager& bm = BuildingManager::I();
  // The random draw stands last in the chain, so no chance is rolled unless the building and
  // employee qualify.
  const bool triggered = Building && Building->Data && !Building->HadManager() && Building->Data->TriggerLaziness &&
                         Employee && Employee->Info && Utils::JudgeProbability(Employee->Info->Probability);
  if (triggered) {
    // The trigger is reset and saved before the slot is checked. A successful draw therefore uses
    // it up even when another employee is already idling and this one goes on to Work.
    Building->Data->TriggerLaziness = false;
    Building->Data->LazinessServiceCount = 0;
    if (SaveModel) SaveModel->SaveBuildingData(Building->Data, false);
    if (bm.BeingLazyEId == UICommon::NoEId) {
      bm.BeingLazyEId = Employee->Info->EId;
      Employee->ShowLazinessIcon();
      Employee->LazyMark = true;
      Send(MainUI, MainPanelMsg::RefreshShowEmployeeRestUI, engine::Ref<Marovia::Employee>(Employee));
      // Returning here skips Work; that is what keeps the employee idle.
      return;
    }
  }
  Work();
}

void EmployeeFSMState::Work() {
  if (!Employee) return;
  BuildingManager& bm = BuildingManager::I();
  // Only the holder frees the slot: if employee 12 is lazy and 7 starts working, BeingLazyEId
  // stays 12 and the panel is left alone.
  if (Employee->Info && bm.BeingLazyEId == Employee->Info->EId) {
    bm.BeingLazyEId = UICommon::NoEId;
    Send(MainUI, MainPanelMsg::RefreshHideEmployeeRestUI);
  }
  Employee->LazyMark = false;
}

}  // namespace Marovia
