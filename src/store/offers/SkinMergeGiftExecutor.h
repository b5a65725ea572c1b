#pragma once
// The skin-merge bundle's executor: centre layer, template from the offer panels' folder. Show()
// takes no arguments; message 0 closes, 1 rewrites the time. The back key closes it unless a
// tutorial runs; it is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class SkinMergeGiftExecutor : public Vosk::UIExecutor {
  SYS_TYPE(SkinMergeGiftExecutor, "Marovia.SkinMergeGiftExecutor", Vosk::UIExecutor)
 public:
  SkinMergeGiftExecutor();
  ~SkinMergeGiftExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
