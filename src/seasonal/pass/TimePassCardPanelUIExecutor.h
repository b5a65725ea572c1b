#pragma once
// The executor of the online-time pass panel: center layer, its template loaded at once from the
// pass's folder of synchronous panels. The back key closes the panel while no tutorial runs, and
// is always handled.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class TimePassCardPanelUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(TimePassCardPanelUIExecutor, "Marovia.TimePassCardPanelUIExecutor", Vosk::UIExecutor)
 public:
  TimePassCardPanelUIExecutor();
  ~TimePassCardPanelUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
