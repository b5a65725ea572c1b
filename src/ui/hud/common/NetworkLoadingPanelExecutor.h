#pragma once
// The network waiting overlay's executor: on the overlay layer, from the synchronous pop-up templates.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class NetworkLoadingPanelExecutor : public Vosk::UIExecutor {
  SYS_TYPE(NetworkLoadingPanelExecutor, "Marovia.NetworkLoadingPanelExecutor", Vosk::UIExecutor)
 public:
  NetworkLoadingPanelExecutor();
  ~NetworkLoadingPanelExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
