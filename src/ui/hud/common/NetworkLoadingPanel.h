#pragma once
// The overlay shown while a network request runs; its callers show and hide it.
#include "framework/ui/UIPanel.h"

namespace Marovia {

class NetworkLoadingPanel : public Vosk::UIPanel {
  SYS_TYPE(NetworkLoadingPanel, "Marovia.NetworkLoadingPanel", Vosk::UIPanel)
 public:
  ~NetworkLoadingPanel() override;
};

}  // namespace Marovia
