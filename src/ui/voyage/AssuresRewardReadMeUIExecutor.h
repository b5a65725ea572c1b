#pragma once
// The recruiting reward notes' executor: overlay layer, template loaded at once from the
// synchronous panel folder. The back key closes and destroys the notes unless a tutorial runs.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class AssuresRewardReadMeUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(AssuresRewardReadMeUIExecutor, "Marovia.AssuresRewardReadMeUIExecutor", Vosk::UIExecutor)
 public:
  AssuresRewardReadMeUIExecutor();
  ~AssuresRewardReadMeUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
