#pragma once
// The special reward pop-up's executor: pop layer; shown with [kind, photo multiplier]. The back
// key does not reach it.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class NewSpecialRewardExecutor : public Vosk::UIExecutor {
  SYS_TYPE(NewSpecialRewardExecutor, "Marovia.NewSpecialRewardExecutor", Vosk::UIExecutor)
 public:
  ~NewSpecialRewardExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
