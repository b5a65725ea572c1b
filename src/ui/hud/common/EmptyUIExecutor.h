#pragma once
// The input blocker's executor, on the overlay layer, its template the framework's default.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class EmptyUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(EmptyUIExecutor, "Marovia.EmptyUIExecutor", Vosk::UIExecutor)
 public:
  ~EmptyUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
