#pragma once
// The executor of the contest's the score panel: centre layer, its template loaded at once from the
// Christmas folder of synchronous panels. The back key hides and destroys the panel while no
// tutorial runs, and is always handled.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class ChristmasScoreRewardExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ChristmasScoreRewardExecutor, "Marovia.ChristmasScoreRewardExecutor", Vosk::UIExecutor)
 public:
  ChristmasScoreRewardExecutor();
  ~ChristmasScoreRewardExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
