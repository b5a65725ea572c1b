#pragma once
// The executor of the foredeck's speed-up pop-up GridAutoPanel: centre layer, from the synchronous
// pop-up templates; the back key closes it unless a tutorial runs, and is always taken.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class GridAutoExecutor : public Vosk::UIExecutor {
  SYS_TYPE(GridAutoExecutor, "Marovia.GridAutoExecutor", Vosk::UIExecutor)
 public:
  GridAutoExecutor();
  ~GridAutoExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
