#pragma once
// A service of the game scope that a report asks for every frame, resolved once and held with the
// scope it came from: resolved again only when that scope is gone (a restart builds a new one) or
// the service was not there yet. A scope outlives what it resolves, so the held pointer is good
// while the held scope reads alive.
#include "engine/core/Ref.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"

namespace runner {

template <class T, bool FindInParent = false>
class HeldService {
 public:
  T* Get() {
    if (!scope_) {
      service_ = nullptr;
      scope_ = engine::Ref<Marovia::MaroviaLifetimeScope>(
          Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>());
      if (!scope_) return nullptr;
    }
    if (!service_) service_ = scope_->template Get<T>(FindInParent);
    return service_;
  }
  // The scope the service comes from, null while there is none.
  Marovia::MaroviaLifetimeScope* Scope() {
    Get();
    return scope_.Get();
  }

 private:
  engine::Ref<Marovia::MaroviaLifetimeScope> scope_;
  T* service_ = nullptr;
};

}  // namespace runner
