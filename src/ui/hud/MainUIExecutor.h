#pragma once
// The main panel's executor: a real panel on the bottom layer, from the game's panel asset set.
// Messages sent before the HUD exists are dropped; queries then answer the caller's default.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class MainUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(MainUIExecutor, "Marovia.MainUIExecutor", Vosk::UIExecutor)
 public:
  MainUIExecutor();
  ~MainUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::bottom; }
  const sys::TypeInfo& PanelType() const override;
  // The back key on the HUD: the quit pop-up, unless a tutorial runs, the quit pop-up is already
  // open or the restart notice is. Always handled.
  bool Escape() override;
};

}  // namespace Marovia
