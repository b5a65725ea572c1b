#pragma once
// The activity scope ("Activity"), a child of the game scope while an activity runs. Its
// registrations arrive with the activity games.
#include <string>

#include "framework/scope/LifetimeScope.h"

namespace Marovia {

class ActivityLifetimeScope : public Vosk::LifetimeScope {
  SYS_TYPE(ActivityLifetimeScope, "Marovia.ActivityLifetimeScope", Vosk::LifetimeScope)
 public:
  static constexpr const char* LifetimeType = "Activity";
  using LifetimeScope::LifetimeScope;
  std::string Name() const override { return LifetimeType; }

 protected:
  void Configure() override {}
};

}  // namespace Marovia
