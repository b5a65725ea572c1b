#pragma once
// The executors of the activity module's three common panels: the props pop-up (centre layer),
// the leave pop-up (pop layer) and the module's main panel (bottom layer). Templates come from
// the activity scope's asset set. The pop-ups' back key hides them only while no tutorial runs
// and is reported as handled in every case.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class ActivityNotEnoughExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ActivityNotEnoughExecutor, "Marovia.ActivityNotEnoughExecutor", Vosk::UIExecutor)
 public:
  ~ActivityNotEnoughExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

class CloseActivityUIExecutor : public Vosk::UIExecutor {
  SYS_TYPE(CloseActivityUIExecutor, "Marovia.CloseActivityUIExecutor", Vosk::UIExecutor)
 public:
  ~CloseActivityUIExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
  const sys::TypeInfo& PanelType() const override;
  bool Escape() override;
};

class ActivityMainExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ActivityMainExecutor, "Marovia.ActivityMainExecutor", Vosk::UIExecutor)
 public:
  ~ActivityMainExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::bottom; }
  const sys::TypeInfo& PanelType() const override;
};

// The back key of an activity pop-up: hides it unless a tutorial runs; always handled.
bool ActivityPopUpEscape(Vosk::UIExecutor& executor);

}  // namespace Marovia
