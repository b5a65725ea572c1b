#pragma once

// Small helpers the offline-earnings panel's sources share.

#include "common/enums/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/scope/ScopeService.h"
#include "ui/voyage/offline/OfflineRewardPanel.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

namespace {

inline void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
inline void SetActive(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

}  // namespace

}  // namespace Marovia
