#pragma once
// The merge box pop-up's executor: centre layer, from the merge boards' synchronous templates.
// The back key neither closes the pop-up nor passes it: a box leaves only by its two buttons.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class MergeBoxRewardUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(MergeBoxRewardUIExecutor, "Marovia.MergeBoxRewardUIExecutor", Vosk::UIExecutor)
 public:
  MergeBoxRewardUIExecutor();
  ~MergeBoxRewardUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override { return true; }
};

}  // namespace Marovia
