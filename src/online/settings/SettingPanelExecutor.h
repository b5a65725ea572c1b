#pragma once
// The settings panel's executor: on the centre layer, from the synchronous pop-up templates. The
// back key is always taken; outside a tutorial it closes as the close button does.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class SettingPanelExecutor : public Vosk::UIExecutor {
  SYS_TYPE(SettingPanelExecutor, "Marovia.SettingPanelExecutor", Vosk::UIExecutor)
 public:
  SettingPanelExecutor();
  ~SettingPanelExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
