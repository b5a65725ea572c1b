#pragma once
// The executor of the level pass's EdPassCardPanel: center layer, its template loaded at once from the
// pass's folder of synchronous panels. The back key is always handled and leaves the panel open.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class EdPassCardPanelUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(EdPassCardPanelUIExecutor, "Marovia.EdPassCardPanelUIExecutor", Vosk::UIExecutor)
 public:
  EdPassCardPanelUIExecutor();
  ~EdPassCardPanelUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
