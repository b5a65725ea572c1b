#pragma once
// The executor of the Halloween pass panel: center layer, its template loaded at once from the
// Halloween folder of synchronous panels. The back key closes the panel while no tutorial runs,
// and is always handled.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class HalloweenPanelUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(HalloweenPanelUIExecutor, "Marovia.HalloweenPanelUIExecutor", Vosk::UIExecutor)
 public:
  HalloweenPanelUIExecutor();
  ~HalloweenPanelUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
