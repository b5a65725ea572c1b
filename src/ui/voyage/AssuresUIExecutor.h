#pragma once
// The recruiting panel's executor, on the centre layer. The back key asks the panel to close
// unless a tutorial runs; the key is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class AssuresUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(AssuresUIExecutor, "Marovia.AssuresUIExecutor", Vosk::UIExecutor)
 public:
  ~AssuresUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
