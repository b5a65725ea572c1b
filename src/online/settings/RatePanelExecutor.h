#pragma once
// The rating panel's executor: on the centre layer, from the synchronous pop-up templates. The back
// key is always taken; outside a tutorial it cancels the rating.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class RatePanelExecutor : public Vosk::UIExecutor {
  SYS_TYPE(RatePanelExecutor, "Marovia.RatePanelExecutor", Vosk::UIExecutor)
 public:
  RatePanelExecutor();
  ~RatePanelExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
