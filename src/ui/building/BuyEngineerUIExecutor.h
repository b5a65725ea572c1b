#pragma once
// The engineer purchase pop-up's executor, on the pop layer. Show([true]) from the HUD's engineer
// button, Show([false]) when every engineer is busy. The back key closes it unless a tutorial
// runs; the key is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class BuyEngineerUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(BuyEngineerUIExecutor, "Marovia.BuyEngineerUIExecutor", Vosk::UIExecutor)
 public:
  BuyEngineerUIExecutor();
  ~BuyEngineerUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
