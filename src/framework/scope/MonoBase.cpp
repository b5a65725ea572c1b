/*
 * Binds a component to the live scope of its declared type, in Awake ahead of OnAwake.
 */
#include "framework/scope/MonoBase.h"

#include "framework/scope/LifetimeScope.h"
#include "framework/scope/LifetimeScopeHelper.h"

namespace Vosk {

MonoBase::MonoBase() = default;
MonoBase::~MonoBase() = default;

void MonoBase::Awake() {
  thisScope_ = LifetimeScopeHelper::GetLifeScopeByType(LifeScopeType());
  OnAwake();
}

ILifeScope* MonoBase::BindScope() {
  // Looks again on each call while still unbound.
  if (!thisScope_) thisScope_ = LifetimeScopeHelper::GetLifeScopeByType(LifeScopeType());
  return thisScope_;
}

}  // namespace Vosk
