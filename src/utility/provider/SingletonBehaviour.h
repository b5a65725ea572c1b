/*
 * Keeps one registered component per type T, shared through a static slot. Instance() fills the
 * slot on demand, while OnEnable fills it when a component from the scene wakes up first.
 * OnDestroy empties it again, and the quitting flag in SingletonHelper then stops a late access
 * from creating a new object during shutdown.
 */
#pragma once
// At most one component of a type: found in the scene or created on the shared container object
// on first access.
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "runtime/core/StaticState.h"
#include "runtime/core/TypeName.h"

namespace Stagio_Tools::Components {

class SingletonHelper {
 public:
  // The shared "Singleton Container" object, created on first use.
  static engine::GameObject* Container();
  static bool IsQuitting();
  static void OnApplicationExit();
  // Editor tooling only.
  static void InitializeInEditor();
  static void RemoveEmptyContainers();
};

// T must be the deriving class itself, since this is cast to T. A subclass that overrides
// OnEnable, OnDestroy or OnApplicationQuit has to call the base version, or registration breaks.
template <class T>
class SingletonBehaviour : public engine::MonoBehaviour {
 public:
  static T* Instance() {
    auto& slot = Slot();
    // Checked before the quitting flag, so an instance that still exists remains reachable during
    // shutdown.
    if (T* registered = slot.instance.Get()) return registered;
    if (SingletonHelper::IsQuitting()) {
      throw std::logic_error(
          "Can't access the singleton instance after it has been destroyed and the application is quitting.");
    }
    T* found = engine::FindObjectOfType<T>(true);
    if (!found) found = SingletonHelper::Container()->AddComponent<T>();
    Slot().instance = engine::Ref<T>(found);
    return found;
  }
  static bool CanAccessInstance() { return !Slot().instance.Get() && !SingletonHelper::IsQuitting(); }

 protected:
  void OnApplicationQuit() override { SingletonHelper::OnApplicationExit(); }
  void OnDestroy() override {
    auto& slot = Slot();
    // A rejected duplicate is destroyed too; the comparison keeps it from clearing the
    // registration of the real instance.
    if (slot.instance.Get() == static_cast<T*>(this)) slot.instance.Reset();
  }
  void OnEnable() override {
    auto& slot = Slot();
    T* registered = slot.instance.Get();
    if (registered && registered != static_cast<T*>(this)) {
      engine::Debug::Log("Singleton instance of " + sys::TypeNameOf<T>() + " already exists.");
      // The earlier registration wins, and the newcomer removes only its own component, not the
      // game object.
      Destroy(this);
      return;
    }
    slot.instance = engine::Ref<T>(static_cast<T*>(this));
  }

 private:
  struct Registration {
    engine::Ref<T> instance;
  };
  static Registration& Slot() { return sys::Singleton<Registration>::I(); }
};

}  // namespace Stagio_Tools::Components
