#pragma once
// The staff panel's executor, on the centre layer from the synchronous panel templates.
// Show([Building* facility, int32 employee id]). The back key closes the panel unless a tutorial
// runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class EmployeeInfoExecutor : public Vosk::UIExecutor {
  SYS_TYPE(EmployeeInfoExecutor, "Marovia.EmployeeInfoExecutor", Vosk::UIExecutor)
 public:
  EmployeeInfoExecutor();
  ~EmployeeInfoExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
