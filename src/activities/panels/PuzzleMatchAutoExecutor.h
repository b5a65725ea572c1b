#pragma once
// The executor of the foredeck's speed-up pop-up PuzzleMatchAutoPanel: centre layer, from the synchronous
// pop-up templates; the back key closes it unless a tutorial runs, and is always taken.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class PuzzleMatchAutoExecutor : public Vosk::UIExecutor {
  SYS_TYPE(PuzzleMatchAutoExecutor, "Marovia.PuzzleMatchAutoExecutor", Vosk::UIExecutor)
 public:
  PuzzleMatchAutoExecutor();
  ~PuzzleMatchAutoExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
