#pragma once
// A panel executor before its panel exists. It is a real UI executor, so queues of panels can hold
// it; with no panel to show, a show is announced through `ShowRequested`, and whoever waits for the
// close (its `OnHideCb`, set by a queue after the show) is called back on the next frame, so a
// queue never stalls on a panel that cannot appear. Each such executor is its own class deriving
// from this one.
#include <string>
#include <typeinfo>

#include "framework/ui/UIExecutor.h"
#include "runtime/core/Args.h"
#include "runtime/core/Event.h"

namespace Vosk {

class PendingPanelExecutor : public UIExecutor {
  SYS_TYPE(PendingPanelExecutor, "Vosk.PendingPanelExecutor", UIExecutor)
 public:
  PendingPanelExecutor();
  ~PendingPanelExecutor() override;
  EUILayer UILayer() const override { return EUILayer::pop; }
  // No panel class: this base stands in (only error messages read it).
  const sys::TypeInfo& PanelType() const override;
  // The executor's class name without "UIExecutor" or "Executor", ending in "Panel"
  // (SignDayPanelExecutor and OfflineRewardUIExecutor give "SignDayPanel" and "OfflineRewardPanel").
  std::string PanelName() const override;
  void Show(const sys::Args& args = {}) override;

  // The panel name of an executor class, as PanelName gives it.
  static std::string PanelNameOf(const std::type_info& executorType);
  // Fired by every show of every such executor, with its arguments (the runner reports them).
  static sys::Event<const PendingPanelExecutor&, const sys::Args&>& ShowRequested();
};

}  // namespace Vosk
