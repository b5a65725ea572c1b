#pragma once
// The time-limited resource pack panel's executor: centre layer, template from the synchronous
// gift panel folder. Show([gift type]). The back key closes the panel (not as a purchase) unless a
// tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class TimeLimitatedGiftExecutor : public Vosk::UIExecutor {
  SYS_TYPE(TimeLimitatedGiftExecutor, "Marovia.TimeLimitatedGiftExecutor", Vosk::UIExecutor)
 public:
  TimeLimitatedGiftExecutor();
  ~TimeLimitatedGiftExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
