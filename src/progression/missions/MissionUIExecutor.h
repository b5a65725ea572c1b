#pragma once
// The mission panel's executor: centre layer, its template loaded at once from the synchronous
// panels. The back key, asked only after the panel's entrance, closes it outside a tutorial and
// is handled either way.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class MissionUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(MissionUIExecutor, "Marovia.MissionUIExecutor", Vosk::UIExecutor)
 public:
  MissionUIExecutor();
  ~MissionUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
