#pragma once
// The laziness pop-up's executor, on the centre layer from the synchronous panel templates.
// Show([Employee* idle staff member]). The back key closes it unless a tutorial runs; it is
// handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class EmployeeBeingLazyUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(EmployeeBeingLazyUIExecutor, "Marovia.EmployeeBeingLazyUIExecutor", Vosk::UIExecutor)
 public:
  EmployeeBeingLazyUIExecutor();
  ~EmployeeBeingLazyUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
