#pragma once
// The framework's loading screen panel: message 0 carries the bar's value (a boxed float),
// message 1 the text of a start that cannot go on.
#include <string>

#include "framework/ui/UIPanel.h"

namespace Vosk::UI {

class LoadingPanel : public UIPanel {
  SYS_TYPE(LoadingPanel, "Vosk.UI.LoadingPanel", UIPanel)
 public:
  void Invoke(int32_t msgID, const sys::Args& args) override;
  virtual void SetProcess(float value) = 0;
  virtual void ShowFailure(const std::string& text) = 0;
};

}  // namespace Vosk::UI
