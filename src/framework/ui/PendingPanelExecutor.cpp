/*
 * Answers show requests that have no panel behind them: Show fires a shared event, then posts a
 * callback that runs OnHideCb as if a panel had closed. The panel name is derived from the
 * run-time class name, so renaming a class changes it.
 */
#include "framework/ui/PendingPanelExecutor.h"

#include <memory>

#include "engine/core/Engine.h"
#include "runtime/core/StaticState.h"

namespace Vosk {

PendingPanelExecutor::PendingPanelExecutor() = default;
PendingPanelExecutor::~PendingPanelExecutor() = default;

const sys::TypeInfo& PendingPanelExecutor::PanelType() const { return SysStaticType(); }

namespace {

struct PendingShows {
  sys::Event<const PendingPanelExecutor&, const sys::Args&> requested;
};

}  // namespace

std::string PendingPanelExecutor::PanelName() const { return PanelNameOf(typeid(*this)); }

sys::Event<const PendingPanelExecutor&, const sys::Args&>& PendingPanelExecutor::ShowRequested() {
  return sys::Singleton<PendingShows>::I().requested;
}

std::string PendingPanelExecutor::PanelNameOf(const std::type_info& executorType) {
  std::string name = sys::DemangledTypeName(executorType);
  const size_t cut = name.find_last_of(':');
  if (cut != std::string::npos) name = name.substr(cut + 1);
  // The longer suffix is tried first; the other way round, OfflineRewardUIExecutor would end as
  // OfflineRewardUIPanel.
  for (const char* suffix : {"UIExecutor", "Executor"}) {
    const std::string s = suffix;
    if (name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0) {
      name.resize(name.size() - s.size());
      break;
    }
  }
  const std::string panel = "Panel";
  if (name.size() < panel.size() || name.compare(name.size() - panel.size(), panel.size(), panel) != 0) name += panel;
  return name;
}

void PendingPanelExecutor::Show(const sys::Args& args) {
  // A show does not create the event holder itself; with no holder there is nobody to tell.
  if (sys::Singleton<PendingShows>::Exists()) ShowRequested().Invoke(*this, args);
  std::weak_ptr<UIExecutor> weak = weak_from_this();
  engine::Engine::Post([weak] {
    auto self = weak.lock();
    if (!self || !self->OnHideCb) return;
    auto cb = std::move(self->OnHideCb);
    // Cleared before the call, so the callback can set a new OnHideCb without losing it.
    self->OnHideCb = nullptr;
    cb();
  });
}

}  // namespace Vosk
