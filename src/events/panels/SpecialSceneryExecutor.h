#pragma once
// The photo panel's executor: centre layer; shown with [kind]. The back key does not reach it.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class SpecialSceneryExecutor : public Vosk::UIExecutor {
  SYS_TYPE(SpecialSceneryExecutor, "Marovia.SpecialSceneryExecutor", Vosk::UIExecutor)
 public:
  ~SpecialSceneryExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
