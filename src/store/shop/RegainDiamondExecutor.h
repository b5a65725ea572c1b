#pragma once
// The compensation pop-up's executor: pop layer, its template loaded as panels are by default.
// Show([]) with no arguments; it takes no messages and leaves the back key to others.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class RegainDiamondExecutor : public Vosk::UIExecutor {
  SYS_TYPE(RegainDiamondExecutor, "Marovia.RegainDiamondExecutor", Vosk::UIExecutor)
 public:
  RegainDiamondExecutor();
  ~RegainDiamondExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
