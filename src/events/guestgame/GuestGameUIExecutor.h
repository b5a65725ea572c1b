#pragma once
// The guest mini-game panel's executor: center layer, from the synchronous guest-game templates.
// Show([SailingEventType, Ref<Visitor>]). The back key closes the panel unless a tutorial runs (or
// the finished game's payment is under way); it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class GuestGameUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(GuestGameUIExecutor, "Marovia.GuestGameUIExecutor", Vosk::UIExecutor)
 public:
  static constexpr const char* SyncPath = "MaroviaCore/UIPanelsSync/GusetGame/{0}";
  GuestGameUIExecutor();
  ~GuestGameUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
