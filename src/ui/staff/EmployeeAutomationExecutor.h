#pragma once
// The staff automation pop-up's executor, on the centre layer from the synchronous panel
// templates. Show([Building* facility, bool isReceive]): with isReceive the pop-up celebrates a
// reward that has just become ready. The back key closes it unless a tutorial runs; it is
// handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class EmployeeAutomationExecutor : public Vosk::UIExecutor {
  SYS_TYPE(EmployeeAutomationExecutor, "Marovia.EmployeeAutomationExecutor", Vosk::UIExecutor)
 public:
  EmployeeAutomationExecutor();
  ~EmployeeAutomationExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
