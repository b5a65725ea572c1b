#pragma once
// The second scenery pop-up's executor: pop layer; shown with [visitor, kind]. The back key does
// not reach it.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class NewSceneryTwoExecutor : public Vosk::UIExecutor {
  SYS_TYPE(NewSceneryTwoExecutor, "Marovia.NewSceneryTwoExecutor", Vosk::UIExecutor)
 public:
  NewSceneryTwoExecutor();
  ~NewSceneryTwoExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
