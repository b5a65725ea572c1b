#pragma once
// The one persistent receiver object of a bridge, found by the native side by its name. The first
// Instance() creates the object (kept across scene loads) with the component T; a second
// component of the same kind destroys its own object. T names its object as T::ReceiverName and
// calls Claim(this) from its Awake.
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "runtime/core/StaticState.h"

namespace Brisel {

template <class T>
class ReceiverInstance {
 public:
  // Main thread only: it may create the object.
  static T* Get() {
    auto& h = sys::Singleton<Holder>::I();
    if (T* existing = Current()) return existing;
    engine::GameObject* go = engine::GameObject::Create(T::ReceiverName);
    engine::DontDestroyOnLoad(go);
    T* component = go->AddComponent<T>();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (!h.instance) h.instance = component;
    return h.instance.Get();
  }
  // The live instance or null; any thread.
  static T* Current() {
    auto& h = sys::Singleton<Holder>::I();
    std::lock_guard<std::mutex> lock(h.mutex);
    return h.instance.Get();
  }
  // True when `self` is (now) the instance; false when another one lives (the caller then
  // destroys its own object).
  static bool Claim(T* self) {
    auto& h = sys::Singleton<Holder>::I();
    std::lock_guard<std::mutex> lock(h.mutex);
    if (h.instance && h.instance.Get() != self) return false;
    h.instance = self;
    return true;
  }

 private:
  struct Holder {
    std::mutex mutex;
    engine::Ref<T> instance;
  };
};

}  // namespace Brisel
