#pragma once
// The ship skin panel's executor: centre layer, from the synchronous panel templates. The back
// key closes the panel unless a tutorial runs, and never passes through it.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class MaroviaSkinUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(MaroviaSkinUIExecutor, "Marovia.MaroviaSkinUIExecutor", Vosk::UIExecutor)
 public:
  MaroviaSkinUIExecutor();
  ~MaroviaSkinUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
