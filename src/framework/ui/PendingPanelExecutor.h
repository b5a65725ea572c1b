#pragma once
// A panel executor before its panel exists. It is a real UI executor, so queues of panels can hold
// it; with no panel to show, a show is only counted, and whoever waits for the close (its
// `OnHideCb`, set by a queue after the show) is called back on the next frame, so a queue never
// stalls on a panel that cannot appear. Each such executor is its own class deriving from this one.
#include <cstdint>
#include <string>

#include "framework/ui/UIExecutor.h"
#include "runtime/core/Args.h"

namespace Vosk {

class PendingPanelExecutor : public UIExecutor {
  SYS_TYPE(PendingPanelExecutor, "Vosk.PendingPanelExecutor", UIExecutor)
 public:
  PendingPanelExecutor();
  ~PendingPanelExecutor() override;
  EUILayer UILayer() const override { return EUILayer::pop; }
  // No panel class yet: this base stands in (only error messages read it).
  const sys::TypeInfo& PanelType() const override;
  // The executor's class name without "UIExecutor" or "Executor", ending in "Panel"
  // (SignDayPanelExecutor and OfflineRewardUIExecutor give "SignDayPanel" and "OfflineRewardPanel").
  std::string PanelName() const override;
  void Show(const sys::Args& args = {}) override;

  // --- facts for tests and the runner ---
  int32_t ShowCount() const { return showCount_; }
  const sys::Args& LastArgs() const { return lastArgs_; }

 private:
  int32_t showCount_ = 0;
  sys::Args lastArgs_;
};

}  // namespace Vosk
