#pragma once
// The flotsam pop-up's executor: pop layer; shown with [kind]. The back key does not reach it.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class FlotsamEventExecutor : public Vosk::UIExecutor {
  SYS_TYPE(FlotsamEventExecutor, "Marovia.FlotsamEventExecutor", Vosk::UIExecutor)
 public:
  ~FlotsamEventExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
