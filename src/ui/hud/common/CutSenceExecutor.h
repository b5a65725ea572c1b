#pragma once
// The curtain's executor, on the overlay layer, its template the framework's default.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class CutSenceExecutor : public Vosk::UIExecutor {
  SYS_TYPE(CutSenceExecutor, "Marovia.CutSenceExecutor", Vosk::UIExecutor)
 public:
  ~CutSenceExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::overlay; }
  const sys::TypeInfo& PanelType() const override;
  // The curtain takes the back key and does nothing with it: it has no skip, and what it covers
  // (the ship's arrival, the settlement after it) must run as it was started, with no quit dialog
  // over it.
  bool Escape() override { return true; }
};

}  // namespace Marovia
