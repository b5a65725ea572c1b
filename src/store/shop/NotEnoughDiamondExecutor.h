#pragma once
// The diamond shortage pop-up's executor: centre layer, template from the synchronous panel
// folder. Show([NotEnoughType.Diamond, diamonds needed]) or Show([]): the pop-up reads neither.
// The back key closes it unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class NotEnoughDiamondExecutor : public Vosk::UIExecutor {
  SYS_TYPE(NotEnoughDiamondExecutor, "Marovia.NotEnoughDiamondExecutor", Vosk::UIExecutor)
 public:
  NotEnoughDiamondExecutor();
  ~NotEnoughDiamondExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
