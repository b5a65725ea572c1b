#pragma once
// The executor of an offer panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class SkinMergeGiftExecutor : public PendingPanelExecutor {
  SYS_TYPE(SkinMergeGiftExecutor, "Marovia.SkinMergeGiftExecutor", PendingPanelExecutor)
  ~SkinMergeGiftExecutor() override;
};

}  // namespace Marovia
