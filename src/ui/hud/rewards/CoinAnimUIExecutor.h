#pragma once
// The flying-icon overlay's executor: overlay layer, sub-layer 1, left open when its layer is
// closed. Show with [start world position, target transform, goods type]; Invoke 0 stops every
// flight.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class CoinAnimUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(CoinAnimUIExecutor, "Marovia.CoinAnimUIExecutor", Vosk::UIExecutor)
 public:
  CoinAnimUIExecutor();
  ~CoinAnimUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  int32_t SubLayer() const override { return 1; }
  bool IsClosePanel() const override { return false; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
