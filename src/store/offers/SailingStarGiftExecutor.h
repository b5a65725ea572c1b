#pragma once
// The sailing-star offer's executor: centre layer, template from the offer panels' folder, shown
// with no arguments. The back key closes the panel unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class SailingStarGiftExecutor : public Vosk::UIExecutor {
  SYS_TYPE(SailingStarGiftExecutor, "Marovia.SailingStarGiftExecutor", Vosk::UIExecutor)
 public:
  SailingStarGiftExecutor();
  ~SailingStarGiftExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
