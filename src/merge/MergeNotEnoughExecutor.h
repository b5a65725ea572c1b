#pragma once
// The merge energy shortage pop-up's executor: centre layer, from the general synchronous panel
// templates. The back key never passes it; outside a tutorial it closes the pop-up.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class MergeNotEnoughExecutor : public Vosk::UIExecutor {
  SYS_TYPE(MergeNotEnoughExecutor, "Marovia.MergeNotEnoughExecutor", Vosk::UIExecutor)
 public:
  MergeNotEnoughExecutor();
  ~MergeNotEnoughExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
