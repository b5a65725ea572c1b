// The staff side of a building's views in the building panel's modes: unlock markers over free
// slots, upgrade buttons over hired staff, a guest room's resident button, and the staff's own
// work and laziness markers, which give way to them.
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "people/staff/Employee.h"
#include "ui/building/EmployeeUnlockView.h"
#include "ui/building/EmployeeUpgradeBtn.h"
#include "ui/deck/ResidentView.h"
#include "ui/deck/WorkProgressView.h"

namespace Marovia {

namespace {

// Converts a world position into the container's local space. If either transform is missing it
// gives zero, which places the view at the container's origin.
engine::Vector3 LocalIn(engine::Transform* con, engine::Transform* point) {
  return con && point ? con->InverseTransformPoint(point->position()) : engine::Vector3::zero;
}

// The staff's views hang under the built content.
engine::Transform* ViewContainer(Building& b) {
  engine::GameObject* c = b.buildingContainer.Get();
  return c ? c->transform() : b.transform();
}

}  // namespace

// Upgrade creates or shows the views, None gives them back to the manager and forgets them, and
// any other mode only hides them and keeps the references, so a later Upgrade finds unlock views
// and buttons to reuse.
void Building::ControlEmployeeOperateView(DIYMode diyMode) {
  BuildingManager& bm = BuildingManager::I();
  engine::Transform* con = ViewContainer(*this);
  if (diyMode == DIYMode::Upgrade) {
    if (!EmployeeUnlockTriggerDic.Empty()) {
      // Unlock views are built only when the list is empty, so going from Upgrade to another mode
      // and back adds no second set.
      if (_employeeUnlockViews.empty()) {
        int32_t index = 0;
        for (auto& [eId, trigger] : EmployeeUnlockTriggerDic) {
          const bool hired = BuildingEmployeeSaveData && BuildingEmployeeSaveData->EmployeeDatas.ContainsKey(eId);
          // A slot without a trigger or with a hired employee is skipped before index++, so the
          // numbers passed on have no gaps: with slots A, B, C and B hired, A gets 0 and C gets 1.
          if (!trigger || hired) continue;
          if (EmployeeUnlockView* v = bm.PopEmployeeUnlockView(LocalIn(con, trigger->transform()), index++, con, eId))
            _employeeUnlockViews.emplace_back(v);
        }
      }
      for (auto& v : _employeeUnlockViews) {
        if (v) v->gameObject()->SetActive(true);
      }
    }
    RefreshEmployeeUpgradeBtns();
    if (Config && Config->IsGuestRoom() && !_residentView) {
      engine::Transform* point = ResidentPoint ? ResidentPoint.Get() : con;
      const engine::Vector3 at = LocalIn(con, point);
      _residentView = engine::Ref<Marovia::ResidentView>(bm.PopResidentView(bId, at, con));
    }
    ShowEmployeeWorkProgressCon(false);
    return;
  }
  if (diyMode == DIYMode::None) {
    for (auto& v : _employeeUnlockViews) {
      if (v) bm.PushEmployeeUnlockView(v.Get());
    }
    // The references must go once the views are handed back; the empty list is also what makes the
    // next Upgrade build new ones.
    _employeeUnlockViews.clear();
    for (auto& [id, btn] : _employeeUpgradeBtns) {
      if (btn) bm.PushEmployeeUpgradeBtn(btn.Get());
    }
    _employeeUpgradeBtns.Clear();
    if (Marovia::ResidentView* r = _residentView.Get()) bm.PushResidentView(r);
    _residentView = engine::Ref<Marovia::ResidentView>();
    ShowEmployeeWorkProgressCon(true);
    return;
  }
  for (auto& v : _employeeUnlockViews) {
    if (v) v->gameObject()->SetActive(false);
  }
  for (auto& [id, btn] : _employeeUpgradeBtns) {
    if (btn) btn->gameObject()->SetActive(false);
  }
  if (Marovia::ResidentView* r = _residentView.Get()) r->gameObject()->SetActive(false);
  ShowEmployeeWorkProgressCon(false);
}

// Walks the saved employees and makes sure each one with a trigger entry has a button, except
// engineers. Existing buttons are shown again, so repeated calls add no duplicates.
void Building::RefreshEmployeeUpgradeBtns() {
  if (!BuildingEmployeeSaveData) return;
  BuildingManager& bm = BuildingManager::I();
  engine::Transform* con = ViewContainer(*this);
  int32_t index = 0;
  for (const auto& [id, record] : BuildingEmployeeSaveData->EmployeeDatas) {
    if (!record || !EmployeeTriggerDic.ContainsKey(id)) continue;
    // Counted before the reuse and engineer checks, so a button's number follows the employee's
    // place among those with triggers: if the second of three is an engineer, the buttons get 0
    // and 2.
    const int32_t i = index++;
    if (auto* btn = _employeeUpgradeBtns.Find(id); btn && *btn) {
      (*btn)->gameObject()->SetActive(true);
      continue;
    }
    if (record->EmployeeType == EmployeeType::Engineer) continue;
    // The anchor is the employee's own upgrade point, else the slot's trigger, else the container
    // itself.
    engine::Transform* point = nullptr;
    if (auto* e = UnlockEmployeeDic.Find(id); e && *e) point = (*e)->UpgradeConPoint.Get();
    if (!point) {
      BITrigger* const* slot = EmployeeTriggerDic.Find(id);
      point = slot && *slot ? (*slot)->transform() : con;
    }
    if (EmployeeUpgradeBtn* b = bm.PopEmployeeUpgradeBtn(record, i, LocalIn(con, point), con))
      _employeeUpgradeBtns.Set(id, engine::Ref<EmployeeUpgradeBtn>(b));
  }
}

// Sets the progress view and the laziness marker together for every unlocked employee; one without
// a progress view still gets the laziness call.
void Building::ShowEmployeeWorkProgressCon(bool show) {
  for (auto& [id, employee] : UnlockEmployeeDic) {
    if (!employee) continue;
    if (WorkProgressView* view = employee->WorkProgressView.Get()) view->gameObject()->SetActive(show);
    employee->DisplayShowLazinessCon(show);
  }
}

}  // namespace Marovia
