#pragma once
// The upgrade button over a hired employee.
#include <cstdint>
#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace Marovia {

struct EmployeeSaveData;

class EmployeeUpgradeBtn : public engine::MonoBehaviour {
 public:
  ~EmployeeUpgradeBtn() override;

  void Init(std::shared_ptr<EmployeeSaveData> employeeSaveData) { EmployeeData = std::move(employeeSaveData); }
  // The tag tip follows the hint marks and the next level's price; none is drawn yet.
  void ShowTagTip() { ++tagTipRefreshes; }

  std::shared_ptr<EmployeeSaveData> EmployeeData;
  int32_t tagTipRefreshes = 0;

};

}  // namespace Marovia
