#pragma once
// A panel with nothing on it that covers the overlay layer, so that no tap reaches what lies
// below while an animation runs; the camera stays still as long as it is shown.
#include "framework/ui/UIPanel.h"

namespace Marovia {

class EmptyPanel : public Vosk::UIPanel {
  SYS_TYPE(EmptyPanel, "Marovia.EmptyPanel", Vosk::UIPanel)
 public:
  ~EmptyPanel() override;
  void Show(const sys::Args& args) override;
  void OnHide() override;
};

}  // namespace Marovia
