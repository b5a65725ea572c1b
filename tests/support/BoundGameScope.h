#pragma once
// A scope that stands in for the game scope in a test: it holds what `configure` registers and is
// bound to MaroviaManager, as the ship body's scope is, so code with no scope of its own finds
// those services through MaroviaManager::I().Scope(). Disposed when it goes (the manager then
// forgets it): keep it inside the test body, or reset it before the world is torn down.
#include <memory>
#include <string>
#include <utility>

#include "framework/support/ScopeFixtures.h"
#include "game/state/MaroviaManager.h"

namespace testsupport {

class BoundGameScope {
 public:
  explicit BoundGameScope(vosktest::RootScope::Configurator configure)
      : scope_(vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", std::move(configure))) {
    Marovia::MaroviaManager::I().InitServices(scope_.get());
  }
  ~BoundGameScope() { scope_->Dispose(); }
  BoundGameScope(const BoundGameScope&) = delete;
  BoundGameScope& operator=(const BoundGameScope&) = delete;

  vosktest::RootScope* get() const { return scope_.get(); }

 private:
  std::shared_ptr<vosktest::RootScope> scope_;
};

}  // namespace testsupport
