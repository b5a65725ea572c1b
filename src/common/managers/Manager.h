#pragma once
// Base of the plain singleton services that live outside the scope containers. Disposal happens
// once; a manager dropped without Dispose (the registry's reset, the end of the run) is finalised
// with Disposeable(false), as a collected object would be. Either clears its liveness, so an
// engine::Ref on it (the guard of its late callbacks) reads as null from then on.
#include <memory>

#include "engine/core/Liveness.h"
#include "runtime/core/StaticState.h"

namespace Marovia {

class Manager : public engine::Liveness {
 public:
  ~Manager() override = default;
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;

  // Disposes once; later calls do nothing.
  void Dispose() { Dispose(true); }
  // Runs Disposeable(false) unless already disposed.
  void Finalize() { Dispose(false); }
  virtual void OnStart() {}
  virtual void OnUpdate(float deltaTime) = 0;
  virtual void Init() = 0;

  bool IsDisposed() const { return disposed; }

 protected:
  Manager() = default;
  virtual void Disposeable(bool disposing) = 0;
  void Dispose(bool disposing) {
    if (disposed) return;
    disposed = true;
    MarkDead();
    Disposeable(disposing);
  }

  bool disposed = false;
};

// The `I` of a manager: created on first use, stored, then initialised; dropped (and finalised
// unless disposed) by the static-state reset.
template <class T>
class ManagerInstance {
 public:
  static T& I() {
    if (!sys::Singleton<T>::Exists()) {
      std::shared_ptr<T> created(new T(), [](T* m) {
        m->Finalize();
        delete m;
      });
      sys::Singleton<T>::Replace(created);
      created->Init();
    }
    return sys::Singleton<T>::I();
  }
  static bool Exists() { return sys::Singleton<T>::Exists(); }
};

}  // namespace Marovia
