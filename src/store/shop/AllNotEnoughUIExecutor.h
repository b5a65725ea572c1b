#pragma once
// The combined shortage pop-up's executor: centre layer, its template loaded at once from the
// synchronous panel folder, so a message sent right after Show reaches the new pop-up.
// Show([goods type, shortfall]): the shortfall is a BigNum for coins, an int for fuel and
// certificates, ignored otherwise. The back key closes it unless a tutorial runs; it is handled
// either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class AllNotEnoughUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(AllNotEnoughUIExecutor, "Marovia.AllNotEnoughUIExecutor", Vosk::UIExecutor)
 public:
  AllNotEnoughUIExecutor();
  ~AllNotEnoughUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
