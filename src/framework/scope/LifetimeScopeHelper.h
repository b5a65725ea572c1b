#pragma once
// The table of live scopes (one per concrete scope type) and the global pause copied into every
// new scope. Reset with the rest of the static state.
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace Vosk {

class LifetimeScope;

class LifetimeScopeHelper {
 public:
  // The live scope of exactly that type, or null.
  static LifetimeScope* GetLifeScopeByType(std::type_index type);
  template <class T>
  static T* GetLifeScope() {
    return static_cast<T*>(GetLifeScopeByType(std::type_index(typeid(T))));
  }
  static bool Pause();
  // Writing a different value stores it and sets Pause on every live scope.
  static void SetPause(bool pause);
  static const std::unordered_map<std::type_index, LifetimeScope*>& LifetimeScopes();

 private:
  friend class LifetimeScope;
  // A second live scope of the same type is std::invalid_argument (duplicate key).
  static void Add(std::type_index type, LifetimeScope* scope);
  static void Remove(std::type_index type, const LifetimeScope* scope);
};

}  // namespace Vosk
