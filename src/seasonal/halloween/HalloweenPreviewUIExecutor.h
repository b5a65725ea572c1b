#pragma once
// The executor of the Halloween pass's day preview: overlay layer, its template loaded at once
// from the Halloween folder of synchronous panels. The back key hides and destroys it while no
// tutorial runs, and is always handled.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class HalloweenPreviewUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(HalloweenPreviewUIExecutor, "Marovia.HalloweenPreviewUIExecutor", Vosk::UIExecutor)
 public:
  HalloweenPreviewUIExecutor();
  ~HalloweenPreviewUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
