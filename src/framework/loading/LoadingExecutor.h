#pragma once
// The loading screen's executor: follows the loader's progress. Progress up to 1 fills the bar
// to 90 %; the end of a loading pass (2) runs the bar to its end, tells the loader the screen has
// finished (its completion callbacks run) and hides the panel; a negative value hides it at once.
// A start that cannot go on puts its message on the panel (ShowFailure), which then stays up and
// follows the loader no more.
#include <memory>
#include <string>

#include "engine/tween/Tweener.h"
#include "framework/bindable/BindableProperty.h"
#include "framework/loading/LoadingPanel.h"
#include "framework/ui/UIExecutor.h"

namespace Vosk {

class ResSystem;

class LoadingExecutor : public UIExecutor {
  SYS_TYPE(LoadingExecutor, "Vosk.LoadingExecutor", UIExecutor)
  ~LoadingExecutor() override;
 public:
  // The loader's value at the end of a pass.
  static constexpr float ProcessPassEnd = 2.0f;

  LoadingExecutor();
  EUILayer UILayer() const override { return EUILayer::bottom; }
  const sys::TypeInfo& PanelType() const override { return sys::TypeOf<UI::LoadingPanel>(); }
  void OnInit() override;
  void LoadingProcess(float value);
  void ShowFailure(const std::string& text);
  bool Failed() const { return failed_; }

 protected:
  void Disposeable(bool disposing) override;

 private:
  void KillBar();
  ResSystem* resSystem = nullptr;
  bool failed_ = false;
  engine::TweenerPtr loadTweener;
  BindablePropertyUnRegister<float> processToken_;
};

}  // namespace Vosk
