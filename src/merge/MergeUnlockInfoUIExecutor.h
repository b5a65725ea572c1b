#pragma once
// The executor of the board unlock pop-up for the first round: centre layer, from the merge boards'
// synchronous templates. The back key never passes it; outside a tutorial it closes the pop-up.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class MergeUnlockInfoUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(MergeUnlockInfoUIExecutor, "Marovia.MergeUnlockInfoUIExecutor", Vosk::UIExecutor)
 public:
  MergeUnlockInfoUIExecutor();
  ~MergeUnlockInfoUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
