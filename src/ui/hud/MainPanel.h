#pragma once
// The HUD's main panel on the bottom layer. Only its frame exists so far: it shows and hides as
// a panel, and its first showing sets up the owned offline assistants and the first unlocked
// ports; its counters and buttons come with the HUD.
#include <memory>

#include "framework/ui/UIPanel.h"

namespace Marovia {

class MainPanel : public Vosk::UIPanel {
  SYS_TYPE(MainPanel, "Marovia.MainPanel", Vosk::UIPanel)
 public:
  ~MainPanel() override;
  std::unique_ptr<engine::Component> Clone() const override;
  void Show(const sys::Args& args) override;

 private:
  bool firstShown_ = false;
};

}  // namespace Marovia
