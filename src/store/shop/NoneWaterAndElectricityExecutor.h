#pragma once
// The water-or-power shortage pop-up's executor: pop layer, template from the synchronous panel
// folder. Show([NoneWEType, action or null]); the back key closes it without the action unless a
// tutorial runs, and is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class NoneWaterAndElectricityExecutor : public Vosk::UIExecutor {
  SYS_TYPE(NoneWaterAndElectricityExecutor, "Marovia.NoneWaterAndElectricityExecutor", Vosk::UIExecutor)
 public:
  NoneWaterAndElectricityExecutor();
  ~NoneWaterAndElectricityExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
