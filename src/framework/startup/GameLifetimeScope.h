#pragma once
// The scope "Main" (under "Prepare"): the framework's systems, the game module, the start-up
// panels, storage and content packs. It is built once and lives for the whole run.
#include <functional>
#include <memory>
#include <string>

#include "framework/scope/LifetimeScope.h"

namespace Marovia {

class MaroviaModule;

class GameLifetimeScope : public Vosk::LifetimeScope {
  SYS_TYPE(GameLifetimeScope, "Marovia.GameLifetimeScope", Vosk::LifetimeScope)
  ~GameLifetimeScope() override;
 public:
  using LifetimeScope::LifetimeScope;
  std::string Name() const override { return "Main"; }

  // Makes the game module registered in "Main" (a plain MaroviaModule unless replaced; tests put a
  // module of their own in its place). Reset with the static state.
  using GameModuleFactory = std::function<std::shared_ptr<MaroviaModule>()>;
  static void SetGameModuleFactory(GameModuleFactory factory);

 protected:
  void Configure() override;
};

}  // namespace Marovia
