#pragma once
// The building panel's executor, on the centre layer. The back key closes the panel step by step
// unless a tutorial runs; the key is handled either way.
#include <cstdint>

#include "framework/ui/UIExecutor.h"

namespace Marovia {

class DiyUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(DiyUIExecutor, "Marovia.DiyUIExecutor", Vosk::UIExecutor)
 public:
  DiyUIExecutor();
  ~DiyUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
