#pragma once
// The flash panel: waits for the native launch flow, then posts "GameInit", initialises the
// project's SDK facade and, 5 seconds of game time later, runs its close action and hides itself
// for good. Nothing else starts the game: the maker's privacy, terms and age dialogs belong to the
// launch flow, so a launch flow that never ends leaves the flash panel up.
// Template fields: those of a panel, and "rightAgePop" (the age notice component).
#include <functional>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "framework/startup/TheRightAge.h"
#include "framework/ui/UIPanel.h"

namespace Marovia {

class FlashScreen : public Vosk::UIPanel {
  SYS_TYPE(FlashScreen, "Marovia.FlashScreen", Vosk::UIPanel)
 public:
  static constexpr float CloseDelaySeconds = 5.0f;

  void Show(const sys::Args& args) override;
  void OnStart() override;
  void ReadFields(const engine::ComponentFields& fields);

  // The reaction to the end of the launch flow; runs at most once.
  void OnLaunchFlowEnded();
  bool FinishPexoInit() const { return _finishPexoInit; }

  engine::Ref<TheRightAge> rightAgePop;

 private:
  static engine::Routine CloseLater(engine::Ref<FlashScreen> self);

  std::function<void()> _cb;
  bool _finishPexoInit = false;
};

}  // namespace Marovia
