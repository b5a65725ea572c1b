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
  // The back key collects, as a tap on the pop-up does, unless a tutorial runs; it is always taken,
  // so it never reaches the panels under the pop-up.
  bool Escape() override;
};

}  // namespace Marovia
