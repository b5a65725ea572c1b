/*
 * Wires the arena to its controller and sets the speed of the bowling pins. SetUp creates the
 * controller and finds the bowling trigger, so it has to run before a cashier can be handed over
 * or the pins can react to a pause.
 */
#include "facilities/kinds/Arena.h"

#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/ArenaBuildingFsmImpl.h"
#include "game/state/MaroviaManager.h"
#include "people/staff/Cashier.h"

namespace Marovia {

Arena::Arena() = default;
Arena::~Arena() = default;

void Arena::SetUp() {
  FsmImpl = std::make_shared<ArenaBuildingFsmImpl>(this);
  _bowlingTrigger = engine::Ref<BITrigger>(FindTrigger(CustomId_Bowling));
}

void Arena::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  auto* controller = dynamic_cast<ArenaBuildingFsmImpl*>(FsmImpl.get());
  // The cast also gives null when SetUp has not made the controller yet; the employee then gets
  // the base activation alone.
  if (!eData || !employee || !controller || eData->EmployeeType != EmployeeType::Cashier) return;
  if (auto* c = dynamic_cast<Cashier*>(employee)) controller->AddCashier(c);
}

void Arena::Pause(bool isPause) {
  Building::Pause(isPause);
  // Resuming takes the current GameSpeed instead of 1, so a game running at 2 goes 2, 0, 2.
  ChangeSkSpeed(isPause ? 0.0f : MaroviaManager::I().GameSpeed);
}

void Arena::ChangeSkSpeed(float speed) {
  // The current decoration is looked up on each call from the slot's trigger, so a lane changed
  // since SetUp is still found.
  BITrigger* item = GetCurDIYItemTrigger(_bowlingTrigger.Get());
  if (!item) return;
  for (const auto& pin : item->Relates) {
    if (!pin) continue;
    if (auto* sk = pin->gameObject()->GetComponentInChildren<engine::skeleton::SkeletonAnimation>(true))
      sk->SetTimeScale(speed);
  }
}

ENGINE_COMPONENT_FIELDS(Arena, "Arena", [](engine::FieldList<Arena>& f) { f.Base(&Building::DeclareFields); });

}  // namespace Marovia
