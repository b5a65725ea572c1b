/*
 * Gives a null-tolerant shortcut from a component to its transform as a RectTransform; the cast is
 * unchecked, so pass only components whose object has a RectTransform.
 */
#pragma once

// Small helpers the level-up panel's sources share.

#include "common/module/ModuleMessageTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ScopeService.h"
#include "ui/hud/levelup/LevelUpdatePanel.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using T = mc::LevelUpItemType;

namespace {

inline engine::RectTransform* RectOf(engine::Component* c) {
  return c ? static_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

}  // namespace

}  // namespace Marovia
