#pragma once

// Small helpers the port panel's sources share.

#include "common/enums/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/scope/ILifeScope.h"
#include "ui/UiShown.h"
#include "ui/voyage/PortPanel.h"

namespace Marovia {

namespace mc = MaroviaCommon;

template <class T>
T* PortPanel::Service() const {
  return ThisScope ? ThisScope->Get<T>(false) : nullptr;
}

}  // namespace Marovia
