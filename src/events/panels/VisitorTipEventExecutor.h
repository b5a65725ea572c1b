#pragma once
// The tip pop-up's executor: pop layer; shown with [visitor, kind, callback or null]. The back key
// does not reach it.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class VisitorTipEventExecutor : public Vosk::UIExecutor {
  SYS_TYPE(VisitorTipEventExecutor, "Marovia.VisitorTipEventExecutor", Vosk::UIExecutor)
 public:
  VisitorTipEventExecutor();
  ~VisitorTipEventExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
