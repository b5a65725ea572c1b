#pragma once
// The executors of the bottle sort's screen and of its reward list, both on the bottom layer,
// their templates from the scope's asset set (group "MaroviaActivity/UIPanels/PuzzleMatch").
// The back key acts only while no tutorial runs and is reported as handled in every case.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class PuzzleMatchUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(PuzzleMatchUIExecutor, "Marovia.PuzzleMatchUIExecutor", Vosk::UIExecutor)
 public:
  ~PuzzleMatchUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::bottom; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

class PMRewardPopUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(PMRewardPopUIExecutor, "Marovia.PMRewardPopUIExecutor", Vosk::UIExecutor)
 public:
  ~PMRewardPopUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::bottom; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
