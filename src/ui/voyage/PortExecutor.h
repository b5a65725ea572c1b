#pragma once
// The destination map's executor, on the centre layer with the default template. The back key
// asks the map to close unless a tutorial runs; the key is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class PortExecutor : public Vosk::UIExecutor {
  SYS_TYPE(PortExecutor, "Marovia.PortExecutor", Vosk::UIExecutor)
 public:
  ~PortExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
