#pragma once
// Base of scene components that belong to a scope: on creation the component takes the live scope
// of the type it names (none when that scope is not alive); SetLifeScope replaces it later.
// Subclasses put their own wake-up work in OnAwake (Awake binds the scope first).
#include <typeindex>

#include "engine/core/MonoBehaviour.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/RoleInterfaces.h"

namespace Vosk {

class MonoBase : public engine::MonoBehaviour, public virtual IBindLifeScope {
  SYS_TYPE(MonoBase, "Vosk.MonoBase", IBindLifeScope)
 public:
  MonoBase();
  ~MonoBase() override;

  ILifeScope* ThisScope() const override { return thisScope_; }
  void SetLifeScope(ILifeScope* scope) override { thisScope_ = scope; }
  // The type of the scope this component belongs to.
  virtual std::type_index LifeScopeType() const = 0;

  void Awake() final;
  virtual void OnAwake() {}
  // The scope, bound now when the component is called before it first woke (its object still
  // inactive, as a panel's counters are until the panel's entrance shows them).
  ILifeScope* BindScope();

 protected:
  ILifeScope* thisScope_ = nullptr;
};

}  // namespace Vosk
