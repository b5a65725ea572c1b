#pragma once
// The quit confirmation's executor: on the overlay layer, from the synchronous pop-up templates;
// the back key closes it unless a tutorial runs, and is always taken.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class GameQuitUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(GameQuitUIExecutor, "Marovia.GameQuitUIExecutor", Vosk::UIExecutor)
 public:
  GameQuitUIExecutor();
  ~GameQuitUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
