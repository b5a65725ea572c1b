#pragma once
// The role reveal's executor: centre layer, from the synchronous panel templates. Show with
// [NewRoleInfoList] or [NewRoleInfoList, NewRolePanelInfo]; the panel is destroyed on close, so a
// show without options runs with the defaults. The back key does not close it.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class NewRolePanelExecutor : public Vosk::UIExecutor {
  SYS_TYPE(NewRolePanelExecutor, "Marovia.NewRolePanelExecutor", Vosk::UIExecutor)
 public:
  NewRolePanelExecutor();
  ~NewRolePanelExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
