#pragma once
// The executors of the activities' entry and end pop-ups: centre layer, each panel's template
// awaited from "MaroviaActivity/UIPanelsAwait/{0}". The back key is always taken; an entry
// pop-up closes on it only while no tutorial runs, an end pop-up always.
#include "framework/ui/UIExecutor.h"

namespace Marovia {

class ActivityPopUpExecutor : public Vosk::UIExecutor {
  SYS_TYPE(ActivityPopUpExecutor, "Marovia.ActivityPopUpExecutor", Vosk::UIExecutor)
 public:
  static constexpr const char* TemplatePath = "MaroviaActivity/UIPanelsAwait/{0}";

  explicit ActivityPopUpExecutor(bool isEntry);
  ~ActivityPopUpExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::center; }
  bool Escape() override;

 private:
  bool _isEntry;
};

}  // namespace Marovia
