#pragma once

// Small helpers the port panel's sources share.

#include "common/enums/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/scope/ILifeScope.h"
#include "ui/voyage/PortPanel.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

inline void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

}  // namespace

template <class T>
T* PortPanel::Service() const {
  return ThisScope ? ThisScope->Get<T>(false) : nullptr;
}

}  // namespace Marovia
