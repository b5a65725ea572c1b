#pragma once

// Small helpers the reward panel's sources share.

#include "common/enums/GameEnums.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ScopeService.h"
#include "ui/hud/rewards/GetRewardPanel.h"

namespace Marovia {

using Vosk::Service;

namespace mc = MaroviaCommon;

namespace {

inline void SetShown(const engine::Ref<engine::RectTransform>& node, bool shown) {
  if (engine::RectTransform* r = node.Get()) r->gameObject()->SetActive(shown);
}

inline void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
  if (engine::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

}  // namespace

}  // namespace Marovia
