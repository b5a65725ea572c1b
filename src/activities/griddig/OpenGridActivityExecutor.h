#pragma once
// The grid dig screen's executor in the activity scope: bottom layer, its template from the
// scope's asset set ("OpenGridActivityPanel", loaded with the grid dig's assets). The back key
// leaves the screen as its close button does, except while a tutorial runs.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class OpenGridActivityExecutor : public Vosk::UIExecutor {
  SYS_TYPE(OpenGridActivityExecutor, "Marovia.OpenGridActivityExecutor", Vosk::UIExecutor)
 public:
  ~OpenGridActivityExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::bottom; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

}  // namespace Marovia
