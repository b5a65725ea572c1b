#pragma once
// The restart notice's executor: on the centre layer, from the synchronous pop-up templates; the
// back key does not reach it, nor the whole-layer close the notice itself runs.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class RestartPanelExecutor : public Vosk::UIExecutor {
  SYS_TYPE(RestartPanelExecutor, "Marovia.RestartPanelExecutor", Vosk::UIExecutor)
 public:
  RestartPanelExecutor();
  ~RestartPanelExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool IsClosePanel() const override { return false; }
};

}  // namespace Marovia
