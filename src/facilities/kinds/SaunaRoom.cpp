/*
 * Ties the sauna building to its controller and answers two questions the controller and the staff
 * screens depend on. SetUp installs the controller, SubActivateEmployee hands it hired staff, and
 * the controller calls back into AddChiropracticView when a bed has nobody hired. The unlock list
 * is derived from the bed triggers on each request, so it follows the beds found at that moment.
 */
#include "facilities/kinds/SaunaRoom.h"

#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/SaunaRoomFsmImpl.h"
#include "people/staff/Cashier.h"
#include "people/staff/Chiropractor.h"
#include "people/staff/StaffFSMEnums.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

SaunaRoom::SaunaRoom() = default;
SaunaRoom::~SaunaRoom() = default;

void SaunaRoom::SetUp() { FsmImpl = std::make_shared<SaunaRoomFsmImpl>(this); }

void SaunaRoom::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  // The base activation has already run here, even when the record, the employee or the controller
  // is missing; only the registration with the controller is skipped.
  auto* controller = dynamic_cast<SaunaRoomFsmImpl*>(FsmImpl.get());
  if (!eData || !employee || !controller) return;
  if (eData->EmployeeType == EmployeeType::Cashier) {
    if (auto* c = dynamic_cast<Cashier*>(employee)) controller->AddCashier(c);
  } else if (eData->EmployeeType == EmployeeType::Chiropractor) {
    if (auto* c = dynamic_cast<Chiropractor*>(employee)) controller->AddChiropractor(c);
  }
}

const sys::Dictionary<int32_t, BITrigger*>& SaunaRoom::GetEmployUnlockTriggerDic() const {
  const auto beds = FindTriggers(FacilityType::SaunaRoomBedFacilityPoint);
  if (beds.empty()) return EmployeeUnlockTriggerDic;
  // The result is a reference to this member, so the next call rewrites what an earlier caller
  // still holds.
  _bedUnlockTriggerDic.Clear();
  auto add = [this](int32_t eId) {
    // With beds naming employees 5 and 6 and a default id of 6, the result holds 5 and 6 once
    // each. An id absent from the building's own list is left out.
    if (_bedUnlockTriggerDic.ContainsKey(eId)) return;
    if (BITrigger* const* t = EmployeeUnlockTriggerDic.Find(eId)) _bedUnlockTriggerDic.Add(eId, *t);
  };
  for (BITrigger* bed : beds) {
    const BITrigger* staff = SaunaRoomFsmImpl::StaffTriggerOf(bed);
    if (staff) add(staff->EmployeeID);
  }
  for (int32_t eId : defaultUnLockCustomIds) add(eId);
  return _bedUnlockTriggerDic;
}

ManualOperationView* SaunaRoom::AddChiropracticView(int32_t bed, const std::shared_ptr<TaskInfo>& task) {
  const float seconds = FsmImpl ? FsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::SaunaRoomBedState)) : 0.0f;
  // The building's own position is the fallback when the bed number is out of range or its point
  // is unset.
  engine::Vector3 at = transform()->position();
  if (bed >= 0 && bed < static_cast<int32_t>(ChiropracticPointList.size()) && ChiropracticPointList[bed])
    at = ChiropracticPointList[bed]->position();
  return AddOperationView(OperationType::Chiropractic, seconds, at, FsmImpl.get(), task);
}

ENGINE_COMPONENT_FIELDS(SaunaRoom, "SaunaRoom", [](engine::FieldList<SaunaRoom>& f) {
  f.Base(&Building::DeclareFields);
  f.Link("ChiropracticPointList", &SaunaRoom::ChiropracticPointList);
  f.Value("defaultUnLockCustomIds", &SaunaRoom::defaultUnLockCustomIds);
});

}  // namespace Marovia
