#pragma once
// The staff overview's executor, on the centre layer from the synchronous panel templates
// (folder EmployeeManagement). Show([]). The back key hides and destroys the panel at once
// (without its slide-out) unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class EmployeeManagementUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(EmployeeManagementUIExecutor, "Marovia.EmployeeManagementUIExecutor", Vosk::UIExecutor)
 public:
  EmployeeManagementUIExecutor();
  ~EmployeeManagementUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
