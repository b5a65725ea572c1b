#pragma once
// The executor of a sailing-event or guest mini-game panel, shown as a pending panel.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class GuestGameUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(GuestGameUIExecutor, "Marovia.GuestGameUIExecutor", PendingPanelExecutor)
  GuestGameUIExecutor();
  ~GuestGameUIExecutor() override;
};

}  // namespace Marovia
