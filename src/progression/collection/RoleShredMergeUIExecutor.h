#pragma once
// The shred conversion pop-up's executor: centre layer, from the synchronous panel templates.
// Show([std::shared_ptr<RoleCollectionDetail>]). The back key closes it unless a tutorial runs; it
// is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class RoleShredMergeUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(RoleShredMergeUIExecutor, "Marovia.RoleShredMergeUIExecutor", Vosk::UIExecutor)
 public:
  RoleShredMergeUIExecutor();
  ~RoleShredMergeUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
