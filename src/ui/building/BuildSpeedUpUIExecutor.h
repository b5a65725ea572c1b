#pragma once
// The construction speed-up pop-up's executor, on the pop layer. Show([Ref<Building>]) or
// Show([Ref<Building>, true]) when every engineer was found busy. The back key closes it unless a
// tutorial runs; the key is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class BuildSpeedUpUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(BuildSpeedUpUIExecutor, "Marovia.BuildSpeedUpUIExecutor", Vosk::UIExecutor)
 public:
  BuildSpeedUpUIExecutor();
  ~BuildSpeedUpUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
