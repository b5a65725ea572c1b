#pragma once
// A service of the game scope that a report asks for every frame, resolved once and held with a
// binding to the scope it came from: dropped when that scope is disposed (a restart builds a new
// one, looked up at the next call) and resolved again while it was not there yet.
#include <string>

#include "engine/core/Ref.h"
#include "framework/ui/UIExecutor.h"
#include "framework/ui/UIPanel.h"

#include "framework/scope/ILifeScope.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "framework/scope/ScopeBinding.h"
#include "game/scope/MaroviaLifetimeScope.h"

namespace runner {

template <class T, bool FindInParent = false>
class HeldService {
 public:
  HeldService() = default;
  HeldService(const HeldService&) = delete;
  HeldService& operator=(const HeldService&) = delete;

  T* Get() {
    // The drop hook clears the service with its scope, so a held one is still live.
    if (service_) return service_;
    return Resolve();
  }
  // The scope the service comes from, null while there is none.
  Vosk::ILifeScope* Scope() {
    Get();
    return scope_.Get();
  }
  // How many times the scope was disposed under the held service: a change means a new game.
  int drops() const { return drops_; }

 private:
  T* Resolve() {
    if (!scope_) {
      service_ = nullptr;
      Vosk::ILifeScope* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
      if (!game) return nullptr;
      scope_.Bind(game, [this] {
        service_ = nullptr;
        ++drops_;
      });
    }
    service_ = scope_->template Get<T>(FindInParent);
    return service_;
  }

  Vosk::ScopeBinding scope_{"runner report"};
  T* service_ = nullptr;
  int drops_ = 0;
};

// An executor's panel as the panel type a report reads, cast once per panel object: the cast is
// made again only when the executor hands out another panel or the held one was destroyed.
template <class P>
class HeldPanel {
 public:
  P* Of(Vosk::UIPanel* panel) {
    if (!panel) return nullptr;
    if (panel != held_.Get()) {
      held_ = panel;
      cast_ = dynamic_cast<P*>(panel);
      ++casts_;
    }
    return cast_;
  }
  // How many panel objects were cast: a change means another panel (what was read of the last
  // one, a pointer into it, say, no longer holds).
  int casts() const { return casts_; }

 private:
  engine::Ref<Vosk::UIPanel> held_;
  P* cast_ = nullptr;
  int casts_ = 0;
};

// For a report that watches panels: whether it may skip this frame. A panel opens only with its
// executor's shown flag set, so while none of the report's executors was shown at its last look,
// nor anything still open as the report saw it, nothing can open until some executor's flag moves.
class PanelGate {
 public:
  bool Quiet() const { return idle_ && Vosk::UIExecutor::ShowChanges() == changes_; }
  // After a look: whether one of its executors is shown or the report still sees a panel open.
  void Looked(bool active) {
    idle_ = !active;
    changes_ = Vosk::UIExecutor::ShowChanges();
  }

 private:
  bool idle_ = false;
  uint64_t changes_ = 0;
};

}  // namespace runner
