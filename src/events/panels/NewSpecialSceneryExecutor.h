#pragma once
// The new-scenery pop-up's executor: pop layer; shown with [visitor, kind]. The back key closes it
// unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class NewSpecialSceneryExecutor : public Vosk::UIExecutor {
  SYS_TYPE(NewSpecialSceneryExecutor, "Marovia.NewSpecialSceneryExecutor", Vosk::UIExecutor)
 public:
  NewSpecialSceneryExecutor();
  ~NewSpecialSceneryExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
