#pragma once
// The no-advert pack's executor: pop layer, template from the offer panels' folder. Show() takes
// no arguments; message 0 closes. The back key closes it unless a tutorial runs; it is handled
// either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class InterstitialGiftUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(InterstitialGiftUIExecutor, "Marovia.InterstitialGiftUIExecutor", Vosk::UIExecutor)
 public:
  InterstitialGiftUIExecutor();
  ~InterstitialGiftUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
