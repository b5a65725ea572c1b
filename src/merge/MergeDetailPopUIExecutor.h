#pragma once
// The item chain pop-up's executor: centre layer, from the merge boards' synchronous templates.
// During a tutorial the back key is taken and does nothing; otherwise it closes the pop-up and
// passes on.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class MergeDetailPopUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(MergeDetailPopUIExecutor, "Marovia.MergeDetailPopUIExecutor", Vosk::UIExecutor)
 public:
  MergeDetailPopUIExecutor();
  ~MergeDetailPopUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
