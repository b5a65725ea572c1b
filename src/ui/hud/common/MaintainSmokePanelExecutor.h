#pragma once
// The maintenance advert pop-up's executor: centre layer, framework-default template.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class MaintainSmokePanelExecutor : public Vosk::UIExecutor {
  SYS_TYPE(MaintainSmokePanelExecutor, "Marovia.MaintainSmokePanelExecutor", Vosk::UIExecutor)
 public:
  ~MaintainSmokePanelExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
