#pragma once
// Base of every framework object: knows its scope and is disposed once. Disposing clears its
// liveness, so an engine::Ref on it (the guard of every late callback) reads as null from then on.
#include "engine/core/Liveness.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/RoleInterfaces.h"

namespace Vosk {

class LifeScope;

class Scope : public virtual IBindLifeScope, public virtual IDisposable, public engine::Liveness {
  SYS_TYPE(Scope, "Vosk.Scope", IBindLifeScope, IDisposable)
 public:
  Scope();
  ~Scope() override;
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

  ILifeScope* ThisScope() const override { return thisScope_; }
  void SetLifeScope(ILifeScope* scope) override { thisScope_ = scope; }
  // Runs Disposeable(true) the first time; later calls do nothing.
  void Dispose() override {
    if (disposed) return;
    disposed = true;
    MarkDead();
    Disposeable(true);
  }
  bool IsDisposed() const { return disposed; }

 protected:
  virtual void Disposeable(bool /*disposing*/) {}

  ILifeScope* thisScope_ = nullptr;
  bool disposed = false;

 private:
  friend class LifeScope;
};

}  // namespace Vosk
