#pragma once
// The executor of the contest's the team choice panel (join and end modes): centre layer, its template loaded at once from the
// Christmas folder of synchronous panels. The back key hides and destroys the panel while no
// tutorial runs, and is always handled.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class ChristmasSelectTeamUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ChristmasSelectTeamUIExecutor, "Marovia.ChristmasSelectTeamUIExecutor", Vosk::UIExecutor)
 public:
  ChristmasSelectTeamUIExecutor();
  ~ChristmasSelectTeamUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
