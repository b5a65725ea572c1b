/*
 * Gives the panel's sources null-tolerant access to a button's rectangle and to the services of
 * the panel's own life scope.
 */
#pragma once

// Small helpers the recruiting panel's sources share.

#include "common/enums/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ILifeScope.h"
#include "ui/UiShown.h"
#include "ui/voyage/AssuresPanel.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

inline engine::RectTransform* RectOf(engine::Button* b) { return b ? b->rectTransform() : nullptr; }

}  // namespace

// Yields null when the panel has no scope, so callers test the result.
template <class T>
T* AssuresPanel::Service() const {
  return ThisScope ? ThisScope->Get<T>(false) : nullptr;
}

}  // namespace Marovia
