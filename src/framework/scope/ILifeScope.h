#pragma once
// What objects hold to reach their scope: tree links, resolution by exact registered type (null
// when absent), and the scope's pause.
#include <memory>
#include <typeindex>
#include <typeinfo>

#include "framework/scope/RoleInterfaces.h"
#include "runtime/core/Event.h"
#include "runtime/core/SingletonTrait.h"

namespace Vosk {

// What every scope lookup checks of the type it is asked for.
template <class T>
constexpr void RefuseSingleton() {
  static_assert(!sys::IsSingletonV<T>, "a singleton is reached as T::I(); no scope registers it");
}

class ILifeScope : public virtual IDisposable {
  SYS_TYPE(ILifeScope, "Vosk.ILifeScope", sys::Interface, IDisposable)
 public:
  ILifeScope();
  ~ILifeScope() override;

  virtual ILifeScope* Parent() const = 0;
  virtual void SetParent(ILifeScope* parent) = 0;
  virtual void AddChild(ILifeScope* child) = 0;
  virtual void RemoveChild(ILifeScope* child) = 0;

  // The object registered under exactly T here, else (with findInParent) in the nearest parent
  // that has one; null when none. Base types and interfaces are not searched. A singleton is
  // reached as T::I(), never here.
  template <class T>
  T* Get(bool findInParent = false) {
    RefuseSingleton<T>();
    return static_cast<T*>(Resolve(std::type_index(typeid(T)), findInParent).get());
  }
  // The same, sharing ownership (for weak links from parent scopes to a child scope's objects).
  // Engine components are not owned by the scope: their pointer comes without an owner.
  template <class T>
  std::shared_ptr<T> GetShared(bool findInParent = false) {
    RefuseSingleton<T>();
    return std::static_pointer_cast<T>(Resolve(std::type_index(typeid(T)), findInParent));
  }

  // The stored pointer is the object as the registered type.
  virtual std::shared_ptr<void> Resolve(std::type_index type, bool findInParent) = 0;

  virtual bool Pause() const = 0;
  virtual void SetPause(bool pause) = 0;
  // Keyed by (owner, name): registering the same key again replaces the earlier action.
  virtual void RegisterPauseEvent(const sys::EventKey& key, sys::Action<bool> action) = 0;
  virtual void UnRegisterPauseEvent(const sys::EventKey& key) = 0;

  // Runs `hook` once when the scope is disposed, before its children and its objects go; the
  // token removes it. A singleton set up with the scope drops what it keeps of it there (through
  // a ScopeBinding).
  [[nodiscard]] virtual sys::Subscription OnDisposing(sys::Action<> hook) = 0;
};

}  // namespace Vosk
