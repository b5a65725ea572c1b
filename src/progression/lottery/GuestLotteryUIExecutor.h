#pragma once
// The guest lottery's executor: centre layer, from the lottery's synchronous templates; shown with
// no arguments. The back key closes it unless a tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class GuestLotteryUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(GuestLotteryUIExecutor, "Marovia.GuestLotteryUIExecutor", Vosk::UIExecutor)
 public:
  static constexpr const char* SyncPath = "MaroviaCore/UIPanelsSync/GuestLottery/{0}";
  GuestLotteryUIExecutor();
  ~GuestLotteryUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
