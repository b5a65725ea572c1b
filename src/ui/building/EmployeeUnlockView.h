#pragma once
// The unlock marker over an employee slot not hired yet.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"

namespace Marovia {

class EmployeeUnlockView : public engine::MonoBehaviour {
 public:
  ~EmployeeUnlockView() override;

  void Init(int32_t employeeId) { EmployeeId = employeeId; }

  int32_t EmployeeId = 0;

};

}  // namespace Marovia
