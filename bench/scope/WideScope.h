#pragma once

// A scope of 200 distinct registered types. Registering them costs the compiler most of its time,
// so the registrations are spread over four sources of 50 types each (WideScopeItems*.cpp).

#include <memory>
#include <string>
#include <utility>

#include "framework/scope/AbstractRoles.h"
#include "framework/scope/LifetimeScope.h"

namespace BenchScope {

template <int N>
class Item : public Vosk::AbstractUtility {
 public:
  void OnInit() override {}
  int value = N;
};

class WideScope : public Vosk::LifetimeScope {
 public:
  static constexpr int PerPart = 50;

  using LifetimeScope::LifetimeScope;
  std::string Name() const override { return "Wide"; }

 protected:
  // Items 0 to 199 in order.
  void Configure() override;

 private:
  template <int First, int... N>
  void RegisterAll(std::integer_sequence<int, N...>) {
    (Register(std::make_shared<Item<First + N>>()).template As<Vosk::IUtility>(), ...);
  }
  void RegisterItems0();
  void RegisterItems1();
  void RegisterItems2();
  void RegisterItems3();
};

}  // namespace BenchScope
