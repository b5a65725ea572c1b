#pragma once
// The merge auto-production pop-up's executor: centre layer, from the synchronous pop-up
// templates; the back key closes it unless a tutorial runs, and is always taken.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class MergeAutoExecutor : public Vosk::UIExecutor {
  SYS_TYPE(MergeAutoExecutor, "Marovia.MergeAutoExecutor", Vosk::UIExecutor)
 public:
  MergeAutoExecutor();
  ~MergeAutoExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
