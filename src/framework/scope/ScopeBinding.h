#pragma once
// What a singleton keeps of the scope that set it up. A singleton outlives every game scope, so
// it never keeps the scope, its services or its scene objects as plain pointers past the scope's
// disposal: it binds to the scope with a drop hook, which the scope runs once when it is disposed
// (before its children and its objects go), and there clears every pointer and cache it took from
// the scope. Its entry points ask Gone() first: once the bound scope has been disposed, Gone logs
// a warning naming the singleton and the call (the first time that call comes
// after the disposal) and answers true, and the call does nothing.
//
//   class ShipThing {
//     void Init(Vosk::ILifeScope* scope) {
//       scope_.Bind(scope, [this] { save_ = nullptr; cache_.clear(); });
//       save_ = scope ? scope->Get<MaroviaSaveModel>(false) : nullptr;
//     }
//     void OnUpdate(float dt) { if (scope_.Gone("OnUpdate")) return; ... }
//     Vosk::ScopeBinding scope_{"ShipThing"};
//   };
//
// Rebinding or destroying the binding removes its hook, so a singleton reset before its scope is
// disposed is never called back. Main thread only.
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "runtime/core/Event.h"

namespace Vosk {

class ILifeScope;

class ScopeBinding {
 public:
  explicit ScopeBinding(std::string owner);
  ~ScopeBinding();
  ScopeBinding(const ScopeBinding&) = delete;
  ScopeBinding& operator=(const ScopeBinding&) = delete;

  // Binds to `scope` (null unbinds); `drop` runs once when that scope is disposed.
  void Bind(ILifeScope* scope, std::function<void()> drop);
  void Unbind();
  // The bound scope; null when unbound or once it has been disposed.
  ILifeScope* Get() const { return scope_.Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // The bound scope; engine::MissingReferenceException when unbound or disposed.
  ILifeScope* operator->() const { return scope_.operator->(); }
  // True, with a warning "<owner>.<call>: ...", when the bound scope has been disposed; false
  // while it lives and when nothing was ever bound.
  bool Gone(std::string_view call) const;

 private:
  void Dropped();

  std::string owner_;
  engine::Ref<ILifeScope> scope_;
  std::function<void()> drop_;
  sys::Subscription hook_;
  bool gone_ = false;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace Vosk
