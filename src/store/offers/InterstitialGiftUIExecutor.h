#pragma once
// The executor of an offer panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class InterstitialGiftUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(InterstitialGiftUIExecutor, "Marovia.InterstitialGiftUIExecutor", PendingPanelExecutor)
  ~InterstitialGiftUIExecutor() override;
};

}  // namespace Marovia
