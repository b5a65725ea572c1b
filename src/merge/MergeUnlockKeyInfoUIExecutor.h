#pragma once
// The executor of the board unlock pop-up for the later rounds: centre layer, from the merge boards'
// synchronous templates. The back key never passes it; outside a tutorial it closes the pop-up.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class MergeUnlockKeyInfoUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(MergeUnlockKeyInfoUIExecutor, "Marovia.MergeUnlockKeyInfoUIExecutor", Vosk::UIExecutor)
 public:
  MergeUnlockKeyInfoUIExecutor();
  ~MergeUnlockKeyInfoUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
