#pragma once
// The sauna room (building type 18): changing places, sauna seats and massage beds, each bed with
// its own chiropractor; a bed without a hired one shows the player's massage view at its point.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "facilities/core/Building.h"

namespace Marovia {

class SaunaRoom : public Building {
  SYS_TYPE(SaunaRoom, "Marovia.SaunaRoom", Building)
 public:
  SaunaRoom();
  ~SaunaRoom() override;

  // Set in the template: the manual-massage view's place of bed number i.
  std::vector<engine::Ref<engine::Transform>> ChiropracticPointList;
  // Employee ids whose unlock buttons are always offered.
  std::vector<int32_t> defaultUnLockCustomIds;

  void SetUp() override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) override;
  // The unlock buttons of every bed's chiropractor, then the default ones, each once; without
  // beds the building's whole list.
  const sys::Dictionary<int32_t, BITrigger*>& GetEmployUnlockTriggerDic() const override;
  // The massage view of bed number `bed`, lasting the bed time, bound to the task.
  ManualOperationView* AddChiropracticView(int32_t bed, const std::shared_ptr<TaskInfo>& task);

 private:
  mutable sys::Dictionary<int32_t, BITrigger*> _bedUnlockTriggerDic;
};

}  // namespace Marovia
