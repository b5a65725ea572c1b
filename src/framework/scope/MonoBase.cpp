#include "framework/scope/MonoBase.h"

#include "framework/scope/LifetimeScope.h"
#include "framework/scope/LifetimeScopeHelper.h"

namespace Vosk {

void MonoBase::Awake() {
  thisScope_ = LifetimeScopeHelper::GetLifeScopeByType(LifeScopeType());
  OnAwake();
}

}  // namespace Vosk
