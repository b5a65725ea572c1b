#pragma once

// The panel's look-up of its scope's services, shared by the panel's sources.

#include "framework/scope/ILifeScope.h"
#include "ui/hud/MainPanel.h"

namespace Marovia {

template <class T>
T* MainPanel::Find() const {
  return ThisScope ? ThisScope->Get<T>(false) : nullptr;
}

}  // namespace Marovia
