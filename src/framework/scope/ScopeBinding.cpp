/*
 * Ties an owner to a scope through a disposal hook: Bind installs it, Dropped runs the owner's
 * cleanup, and Gone tells later calls to do nothing.
 */
#include "framework/scope/ScopeBinding.h"

#include <utility>

#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"

namespace Vosk {

ScopeBinding::ScopeBinding(std::string owner) : owner_(std::move(owner)) {}

ScopeBinding::~ScopeBinding() = default;

void ScopeBinding::Bind(ILifeScope* scope, std::function<void()> drop) {
  Unbind();
  if (!scope) return;
  scope_ = engine::Ref<ILifeScope>(scope);
  drop_ = std::move(drop);
  hook_ = scope->OnDisposing([this] { Dropped(); });
}

void ScopeBinding::Unbind() {
  hook_.Reset();
  scope_.Reset();
  drop_ = nullptr;
  gone_ = false;
  warned_.clear();
}

void ScopeBinding::Dropped() {
  gone_ = true;
  hook_.Release();  // the scope is clearing its hooks itself
  // The action is moved out before it runs, so drop_ is already empty if the action rebinds or
  // unbinds.
  if (auto drop = std::exchange(drop_, nullptr)) drop();
}

bool ScopeBinding::Gone(std::string_view call) const {
  if (!gone_ && !scope_.IsDestroyed()) return false;
  // A name already in the set is not inserted again, which keeps the log to one warning per call
  // name.
  if (!warned_.emplace(call).second) return true;
  engine::Debug::LogWarning(owner_ + "." + std::string(call) +
                            ": the scope it was set up with has been disposed; nothing is done");
  return true;
}

}  // namespace Vosk
