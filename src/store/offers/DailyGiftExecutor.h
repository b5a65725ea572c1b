#pragma once
// The daily offer's executor: centre layer, template from the offer panels' folder, shown with no
// arguments. The back key closes the panel unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class DailyGiftExecutor : public Vosk::UIExecutor {
  SYS_TYPE(DailyGiftExecutor, "Marovia.DailyGiftExecutor", Vosk::UIExecutor)
 public:
  DailyGiftExecutor();
  ~DailyGiftExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
