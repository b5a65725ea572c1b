/*
 * Turns the loader's progress values into panel messages and show or hide calls. OnInit subscribes
 * LoadingProcess to the loader; each value then hides the panel, moves the bar, or starts the
 * closing tween whose completion notifies the loader. A failure sets a flag that blocks later
 * values and keeps the panel up.
 */
#include "framework/loading/LoadingExecutor.h"
#include "framework/loading/LoadingPanelMsg.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "framework/res/ResSystem.h"
#include "framework/scope/Send.h"

namespace Vosk {

void UI::LoadingPanel::Invoke(int32_t msgID, const sys::Args& args) {
  const auto msg = static_cast<UI::LoadingPanelMsg>(msgID);
  if (msg == UI::LoadingPanelMsg::MSG_SetProcess) SetProcess(sys::ArgAt<float>(args, 0));
  if (msg == UI::LoadingPanelMsg::MSG_ShowFailure) ShowFailure(sys::ArgAt<std::string>(args, 0));
}

LoadingExecutor::LoadingExecutor() {
  instantiateMode = EPanelInstantiateMode::addressableAwait;
  addressableSyncPath = "Main/UIPanels/{0}";
}

void LoadingExecutor::OnInit() {
  UIExecutor::OnInit();
  resSystem = ThisScope() ? ThisScope()->Get<ResSystem>(true) : nullptr;
  if (resSystem) {
    processToken_ = resSystem->Process().Register({this, "LoadingProcess"}, [this](float v) { LoadingProcess(v); });
  }
}

void LoadingExecutor::KillBar() {
  // The member is emptied before Kill runs, so nothing reached from Kill sees the old tween.
  if (loadTweener) std::exchange(loadTweener, nullptr)->Kill();
}

void LoadingExecutor::ShowFailure(const std::string& text) {
  failed_ = true;
  KillBar();
  if (!showFlag) Show();
  Send(this, UI::LoadingPanelMsg::MSG_ShowFailure, text);
}

void LoadingExecutor::LoadingProcess(float value) {
  if (failed_) return;
  // Written as a negation so that NaN, which fails every comparison, also hides the panel.
  if (!(value >= 0.0f)) {
    Hide(true, false);
    return;
  }
  KillBar();
  if (!showFlag) Show();
  // Only the end of a pass completes: a runner's count can pass 1 while tasks are still queued.
  if (value < ProcessPassEnd) {
    // A value of 0.5 sends 0.45, while 1.4 is capped at 1 and sends 0.9.
    Send(this, UI::LoadingPanelMsg::MSG_SetProcess, std::min(value, 1.0f) * 0.9f);
    return;
  }
  // Starts at 0.9, where scaled progress ends, so the bar does not jump back. The tween's
  // callbacks share this float and hold the executor only weakly, so they do not keep it alive.
  auto held = std::make_shared<float>(0.9f);
  std::weak_ptr<UIExecutor> weak = weak_from_this();
  loadTweener = engine::Tweens::To([held] { return *held; },
                                    [weak, held](float v) {
                                      auto self = weak.lock();
                                      Send(self.get(), UI::LoadingPanelMsg::MSG_SetProcess, *held);
                                      *held = v;
                                    },
                                    1.0f, 0.2f);
  loadTweener->SetEase(engine::Ease::InOutSine)->OnComplete([weak] {
    auto self = std::static_pointer_cast<LoadingExecutor>(weak.lock());
    if (!self) return;
    // Cleared before the loader is told, so a new pass started from there does not kill this
    // finished tween.
    self->loadTweener = nullptr;
    if (self->resSystem) self->resSystem->UILoadFinish();
    // A completion that found the start cannot go on has put its message up: it stays.
    if (!self->failed_) self->Hide(true, false);
  });
}

void LoadingExecutor::Disposeable(bool disposing) {
  if (!disposing) return;
  HidePanel(true, true);
  KillBar();
  // The registered callback captures a raw this, so it must be removed before the executor goes
  // away.
  processToken_.UnRegister();
  UIExecutor::Disposeable(disposing);
}

LoadingExecutor::~LoadingExecutor() = default;

}  // namespace Vosk
