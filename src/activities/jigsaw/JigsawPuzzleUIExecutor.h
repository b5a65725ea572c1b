#pragma once
// The jigsaw screen's executor in the activity scope: bottom layer, its template from the scope's
// asset set ("JigsawPuzzlePanel", loaded with the jigsaw's assets).
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class JigsawPuzzleUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(JigsawPuzzleUIExecutor, "Marovia.JigsawPuzzleUIExecutor", Vosk::UIExecutor)
 public:
  ~JigsawPuzzleUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::bottom; }
  const sys::TypeInfo& PanelType() const override;
};

}  // namespace Marovia
