#pragma once
// The executors of the offline reward and passenger panels: top layer, templates loaded at once
// from the offline panel folder. The back key closes and destroys the panel unless a tutorial
// runs, and counts as handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class OfflineRewardUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(OfflineRewardUIExecutor, "Marovia.OfflineRewardUIExecutor", Vosk::UIExecutor)
 public:
  OfflineRewardUIExecutor();
  ~OfflineRewardUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

class OfflineVisitorUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(OfflineVisitorUIExecutor, "Marovia.OfflineVisitorUIExecutor", Vosk::UIExecutor)
 public:
  OfflineVisitorUIExecutor();
  ~OfflineVisitorUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::top; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
