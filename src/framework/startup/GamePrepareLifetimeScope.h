#pragma once
// The first scope of the program ("Prepare", no parent): ranks the device, and four frames after
// its build creates the scope "Main" under itself.
#include <string>

#include "engine/routine/Routine.h"
#include "framework/scope/LifetimeScope.h"

namespace Marovia {

class GamePrepareLifetimeScope : public Vosk::LifetimeScope {
  SYS_TYPE(GamePrepareLifetimeScope, "Marovia.GamePrepareLifetimeScope", Vosk::LifetimeScope)
 public:
  static constexpr const char* LaunchPath = "Launch";

  using LifetimeScope::LifetimeScope;
  std::string Name() const override { return "Prepare"; }

 protected:
  void Configure() override;

 private:
  // Two frames, the resolution cap, two more frames, then "Main".
  static engine::Routine PrepareMain(std::weak_ptr<Vosk::LifeScope> self);
};

}  // namespace Marovia
