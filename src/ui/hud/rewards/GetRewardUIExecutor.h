#pragma once
// The reward pop-up's executor: pop layer; shown with [GetRewardInfo].
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class GetRewardUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(GetRewardUIExecutor, "Marovia.GetRewardUIExecutor", Vosk::UIExecutor)
 public:
  GetRewardUIExecutor();
  ~GetRewardUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
