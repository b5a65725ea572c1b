#pragma once
// Bases of the game scope's services whose behaviour is not built yet. Each such service is its
// own class (the scope holds one object per registered type); deriving from one of these bases
// it initialises, answers and ticks as a no-op, so the scope and its loop lists are complete
// while the services are filled in one by one.
#include <any>
#include <cstdint>

#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/ui/UIExecutor.h"
#include "runtime/core/Args.h"

namespace Marovia {

class PendingExecutor : public Vosk::AbstractExecutor {
  SYS_TYPE(PendingExecutor, "Marovia.PendingExecutor", Vosk::AbstractExecutor)
  ~PendingExecutor() override;
 public:
  using AbstractExecutor::InvokeReturn;
  void OnInit() override {}
  void Invoke(int32_t, const sys::Args&) override {}
  // Nothing to answer yet: the caller's default.
  std::any InvokeReturn(int32_t, std::any defaultValue, const sys::Args&) override { return defaultValue; }
};

// A panel executor before its panel exists. It is a real UI executor, so queues of panels can hold
// it; with no panel to show, a show is only counted, and whoever waits for the close (its
// `OnHideCb`, set by a queue after the show) is called back on the next frame, so a queue never
// stalls on a panel that cannot appear.
class PendingPanelExecutor : public Vosk::UIExecutor {
  SYS_TYPE(PendingPanelExecutor, "Marovia.PendingPanelExecutor", Vosk::UIExecutor)
 public:
  ~PendingPanelExecutor() override;
  Vosk::EUILayer UILayer() const override { return Vosk::EUILayer::pop; }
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

class PendingSystem : public Vosk::AbstractSystem {
  SYS_TYPE(PendingSystem, "Marovia.PendingSystem", Vosk::AbstractSystem)
  ~PendingSystem() override;
 public:
  void OnInit() override {}
};

class PendingModel : public Vosk::AbstractModel {
  SYS_TYPE(PendingModel, "Marovia.PendingModel", Vosk::AbstractModel)
  ~PendingModel() override;
 public:
  void OnInit() override {}
};

class PendingUtility : public Vosk::AbstractUtility {
  SYS_TYPE(PendingUtility, "Marovia.PendingUtility", Vosk::AbstractUtility)
  ~PendingUtility() override;
 public:
  void OnInit() override {}
};

}  // namespace Marovia
