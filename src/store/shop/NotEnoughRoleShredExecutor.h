#pragma once
// The role-shard shortage pop-up's executor: centre layer, template from the synchronous panel
// folder. Show([]); the back key closes it unless a tutorial runs and is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class NotEnoughRoleShredExecutor : public Vosk::UIExecutor {
  SYS_TYPE(NotEnoughRoleShredExecutor, "Marovia.NotEnoughRoleShredExecutor", Vosk::UIExecutor)
 public:
  NotEnoughRoleShredExecutor();
  ~NotEnoughRoleShredExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
