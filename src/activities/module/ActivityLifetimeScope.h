#pragma once
// The activity scope ("Activity"), a child of the game scope from entering module 2 to leaving
// it. It holds, in this order: its asset set, the module's panels, the dispatcher, the asset
// loader, the four game managers, the prop cool-downs and the save facade. Scene components of
// the activity games name LifetimeType as the scope they belong to.
#include <string>
#include <vector>

#include "framework/scope/LifetimeScope.h"

namespace Marovia {

class ActivityLifetimeScope : public Vosk::LifetimeScope {
  SYS_TYPE(ActivityLifetimeScope, "Marovia.ActivityLifetimeScope", Vosk::LifetimeScope)
 public:
  static constexpr const char* LifetimeType = "Activity";
  using LifetimeScope::LifetimeScope;
  ~ActivityLifetimeScope() override;
  std::string Name() const override { return LifetimeType; }

  // Full type names of the registrations, in registration order.
  const std::vector<std::string>& RegisteredTypeNames() const { return registered_; }

 protected:
  void Configure() override;

 private:
  template <class T>
  Vosk::RegistrationBuilder& Add(std::shared_ptr<T> object) {
    registered_.push_back(sys::TypeOf<T>().FullName());
    return Register(std::move(object));
  }

  std::vector<std::string> registered_;
};

}  // namespace Marovia
