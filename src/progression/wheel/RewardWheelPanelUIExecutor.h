#pragma once
// The lucky wheel's executor: top layer, from the wheel's synchronous templates. Show() or
// Show([true]) (the prize then shows at once instead of being queued). The back key closes it
// unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class RewardWheelPanelUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(RewardWheelPanelUIExecutor, "Marovia.RewardWheelPanelUIExecutor", Vosk::UIExecutor)
 public:
  static constexpr const char* SyncPath = "MaroviaCore/UIPanelsSync/RewardWheel/{0}";
  RewardWheelPanelUIExecutor();
  ~RewardWheelPanelUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
